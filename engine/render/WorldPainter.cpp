/*
 * Paints one frame of the world from the live objects of the persistent and the active scene. Draw
 * sorts those objects into shape entries and particle emitters, paints the background, settles the
 * figures' colours, and then hands each entry to the method for its shape. Particles follow, then
 * collider outlines in debug, and the painter is flushed last. The entry and emitter lists hold
 * bare object pointers and are refilled by each Draw, while the figure colours and ids stay
 * readable through FigureColor until the next one.
 */
#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ColorPalette.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Counts only at the start of a template key: "Background/3" matches, "Props/Background/3" does
// not.
constexpr std::string_view kBackgroundTemplate = "Background/";

// Back-to-front rank among entries of equal order. Zero is left free for entries that have no
// shape to draw.
enum Layer { kBoxes = 1, kFigures = 2, kBeams = 3, kOrbs = 4, kParticles = 5 };

// Accepts null, so callers can pass a lookup result straight in.
bool Usable(const Collider2D* c) { return c && c->enabled() && !c->IsDestroying(); }

// Gives the first usable collider whose trigger flag equals `trigger`, else null. Callers that
// accept both kinds call it twice, and the order of the two calls is their preference.
template <class T> T* EnabledCollider(const GameObject& go, bool trigger) {
    for (T* c : go.GetComponents<T>())
        if (Usable(c) && c->isTrigger() == trigger) return c;
    return nullptr;
}

// One solid collider is enough. It counts as static when it has no body at all or when its body is
// static; triggers never count.
bool IsStaticSolid(const GameObject& go) {
    for (Collider2D* c : go.GetComponents<Collider2D>()) {
        if (!Usable(c) || c->isTrigger()) continue;
        Rigidbody2D* body = c->attachedRigidbody();
        if (!body || body->isStatic()) return true;
    }
    return false;
}

Vector2 ToWindow(const FrameLayout& f, const CameraView& v, b2Vec2 p) { return f.WorldToWindow({p.x, p.y}, v); }

// The vertex count picks the outline: one is a circle, two a capsule, more a polygon whose radius
// is not used. A shape with no vertices gives an empty list. The radius is in world units, so it
// is scaled to window units here, while the vertices go through the full camera mapping.
std::vector<Vector2> ShapePoints(const WorldShape& s, const FrameLayout& f, const CameraView& v) {
    float scale = f.WorldScale(v);
    const b2Vec2* vs = s.vertices();
    if (s.count() == 1) return Painter::CirclePoints(ToWindow(f, v, vs[0]), s.radius() * scale);
    if (s.count() == 2) return Painter::CapsulePoints(ToWindow(f, v, vs[0]), ToWindow(f, v, vs[1]), s.radius() * scale);
    std::vector<Vector2> pts;
    for (int i = 0; i < s.count(); ++i) pts.push_back(ToWindow(f, v, vs[i]));
    return pts;
}

// A factor below 1 darkens, which is how the outlines are made. Only the upper end is clamped, so
// 0.9 * 1.2 = 1.08 becomes 1; alpha is kept.
Color Lighter(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

}  // namespace

// The order of the tests decides. An enabled hint with a definite shape wins; a disabled or Auto
// hint falls through to the guess. UI objects are hidden before their colliders are looked at, and
// a trigger circle makes an orb even when the object also has a static solid. Beam and Bounds are
// never guessed, so they need a hint.
RenderHint::Shape WorldPainter::ShapeOf(const GameObject& go) {
    if (auto* h = go.GetComponent<RenderHint>(); h && h->enabled() && h->shape != RenderHint::Shape::Auto) return h->shape;
    if (go.GetComponent<RectTransform>()) return RenderHint::Shape::Hidden;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (go.templateKey().rfind(kBackgroundTemplate, 0) == 0) return RenderHint::Shape::Background;
    if (go.GetComponent<Animator>() && (EnabledCollider<CapsuleCollider2D>(go, false) || EnabledCollider<CapsuleCollider2D>(go, true)))
        return RenderHint::Shape::Figure;
    if (EnabledCollider<CircleCollider2D>(go, true)) return RenderHint::Shape::Orb;
    if (IsStaticSolid(go)) return RenderHint::Shape::Box;
    return RenderHint::Shape::Hidden;
}

// The hint's id is used whether or not the hint is enabled, unlike its shape. The object's own
// name is tried before its template key.
int WorldPainter::ColorIdOf(const GameObject& go) {
    if (auto* h = go.GetComponent<RenderHint>(); h && h->colorId >= 0) return h->colorId;
    int n = ColorPalette::NumberIn(go.name());
    return n >= 0 ? n : ColorPalette::NumberIn(go.templateKey());
}

Color WorldPainter::ColorOf(const GameObject& go) {
    const int id = ColorIdOf(go);
    return id >= 0 ? ColorPalette::FromId(id) : ColorPalette::FromName(go.name());
}

// Both lists share one index. When several figures have the same id, the first in draw order
// answers.
Color WorldPainter::FigureColor(int colorId) const {
    for (size_t i = 0; i < figureIds_.size(); ++i)
        if (figureIds_[i] == colorId) return figureColors_[i];
    return ColorPalette::FromId(colorId);
}

void WorldPainter::Draw(Runtime& rt, const FrameLayout& frame, const CameraView& view, bool debug) {
    stats_ = {};
    entries_.clear();
    emitters_.clear();
    int background = -1;  // the colour field's index, when an object asks for one
    // A null scene adds nothing, so either scene may be absent.
    auto collect = [&](Scene* scene) {
        if (!scene) return;
        for (const auto& owned : scene->objects()) {
            GameObject* go = owned.get();
            if (!go || go->IsDestroying() || !go->activeInHierarchy()) continue;
            // Emitters are gathered before the shape is judged, so an object that is otherwise
            // hidden still shows its particles, and one object can be in both lists.
            if (auto* ps = go->GetComponent<ParticleSystem>(); ps && ps->enabled() && ps->particleCount() > 0)
                emitters_.push_back(go);
            RenderHint::Shape shape = ShapeOf(*go);
            const RenderHint* hint = go->GetComponent<RenderHint>();
            if (shape == RenderHint::Shape::Background) {
                // The first background object found sets the field and later ones are ignored. A
                // negative number from the template key is raised to 0, so finding a background
                // always leads to a gradient.
                if (background < 0) {
                    background = hint && hint->colorId >= 0 ? hint->colorId
                                                            : std::max(0, ColorPalette::NumberIn(go->templateKey()));
                }
                // Backgrounds never become entries, so their colliders are not outlined in debug
                // either.
                continue;
            }
            int layer = 0;
            switch (shape) {
                case RenderHint::Shape::Box:
                case RenderHint::Shape::Bounds: layer = kBoxes; break;
                case RenderHint::Shape::Figure: layer = kFigures; break;
                case RenderHint::Shape::Beam: layer = kBeams; break;
                case RenderHint::Shape::Orb: layer = kOrbs; break;
                default: layer = 0; break;
            }
            // In debug, shapeless objects are kept as well: the shape switch draws nothing for
            // them, but DrawColliders needs them in the list.
            if (layer == 0 && !debug) continue;
            entries_.push_back({go, shape, hint ? hint->order : 0, layer});
        }
    };
    // The persistent scene goes first, so its background takes precedence and its objects lie
    // beneath equally ranked ones of the active scene.
    collect(rt.scenes().persistentScene());
    collect(rt.scenes().GetActiveScene());

    // The background field, or a plain dark frame.
    if (background >= 0) {
        ColorPalette::Field field = ColorPalette::Background(background);
        painter_.FillGradient(frame.x, frame.y, frame.width, frame.height, field.top, field.bottom);
    } else {
        painter_.FillRect(frame.x, frame.y, frame.width, frame.height, Color{0.07f, 0.08f, 0.1f, 1});
    }

    // The hint's order outweighs the layer: a box of order 1 covers an orb of order 0, while at
    // equal order the box lies beneath. Stability keeps full ties in collection order, so
    // overlapping objects do not swap places between frames.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.layer < b.layer;
    });
    // Figures in one view keep clearly different colours: one too close to
    // an earlier figure's takes the opposite hue.
    figureColors_.clear();
    figureIds_.clear();
    for (const Entry& e : entries_) {
        if (e.shape != RenderHint::Shape::Figure) continue;
        Color c = ColorOf(*e.go);
        figureIds_.push_back(ColorIdOf(*e.go));
        // The distance is the sum of the three channel differences, at most 3. For example (0.9,
        // 0.2, 0.2) against (0.8, 0.3, 0.3) gives 0.3, which is under 0.45, so the later figure
        // changes. Comparison is with the colours already assigned, swaps included, and a figure
        // is swapped at most once.
        for (const Color& other : figureColors_)
            if (std::fabs(c.r - other.r) + std::fabs(c.g - other.g) + std::fabs(c.b - other.b) < 0.45f) {
                c = ColorPalette::Opposite(c);
                break;
            }
        figureColors_.push_back(c);
    }
    // Steps through figureColors_ in step with the figures. This holds only while the entries keep
    // the order they had when the colours were assigned.
    size_t figure = 0;
    for (const Entry& e : entries_) {
        switch (e.shape) {
            case RenderHint::Shape::Figure: DrawFigure(*e.go, figureColors_[figure++], frame, view, debug); break;
            case RenderHint::Shape::Orb: DrawOrb(*e.go, frame, view); break;
            case RenderHint::Shape::Beam: DrawBeam(*e.go, frame, view); break;
            // A box without any hint is taken as part of the arena and gets the neutral stone
            // look; a hinted one gets its own colour.
            case RenderHint::Shape::Box: DrawBox(*e.go, frame, view, !e.go->GetComponent<RenderHint>()); break;
            case RenderHint::Shape::Bounds: DrawBounds(*e.go, frame, view); break;
            default: break;
        }
    }
    // Particles are painted over all entries, whatever order their object's hint asks for.
    for (GameObject* go : emitters_) DrawParticles(*go, frame, view);
    if (debug)
        for (const Entry& e : entries_) DrawColliders(*e.go, frame, view);
    painter_.Flush();
}

// Reduces the figure to two cap centres and a radius in window units, then fits head, body, face
// and labels along that axis. The colour comes from Draw, as it may differ from what ColorOf would
// give.
void WorldPainter::DrawFigure(GameObject& go, Color c, const FrameLayout& frame, const CameraView& view, bool debug) {
    ++stats_.figures;
    const float scale = frame.WorldScale(view);
    Vector2 a, b;
    float r;
    // The solid capsule is preferred; a trigger one serves only when there is no solid one.
    CapsuleCollider2D* cap = EnabledCollider<CapsuleCollider2D>(go, false);
    if (!cap) cap = EnabledCollider<CapsuleCollider2D>(go, true);
    if (cap) {
        WorldShape s = cap->WorldGeometry();
        const b2Vec2* v = s.vertices();
        a = ToWindow(frame, view, v[0]);
        // A capsule reduced to a single vertex has both ends at the same point.
        b = s.count() >= 2 ? ToWindow(frame, view, v[1]) : a;
        r = s.radius() * scale;
    } else {
        auto* hint = go.GetComponent<RenderHint>();
        Vector2 size = hint && hint->size.x > 0 && hint->size.y > 0 ? hint->size : Vector2{0.8f, 2.0f};
        Vector3 p = go.transform().position();
        r = size.x * 0.5f * scale;
        // Distance from the middle to each cap centre: the default 0.8 by 2.0 gives 1.0 - 0.4 =
        // 0.6. A size wider than it is tall stops at 0 and becomes a circle.
        float half = std::max(0.0f, size.y * 0.5f - size.x * 0.5f);
        a = frame.WorldToWindow({p.x, p.y - half}, view);
        b = frame.WorldToWindow({p.x, p.y + half}, view);
    }
    if (r <= 0.5f) r = 0.5f;
    // Top is the end higher on screen.
    Vector2 top = a.y <= b.y ? a : b, bottom = a.y <= b.y ? b : a;
    Vector2 axis = (top - bottom).Normalized();
    // Coinciding ends have no direction, so the figure stands upright; window y grows downwards,
    // hence -1.
    if (axis.SqrMagnitude() == 0) axis = {0, -1};
    Vector2 topEnd = top + axis * r;
    Vector2 bottomEnd = bottom - axis * r;
    // A slim collider still gets a readable body and head.
    const float height = Vector2::Distance(topEnd, bottomEnd);
    // With a height of 100 and r = 10, the body radius becomes 16 and the head radius 13. The head
    // then centres at 87 and the body's upper cap centre at 59.75, measured from the feet, so the
    // body reaches 75.75 and slightly overlaps the head's lower edge at 74.
    const float bodyR = std::max(r, height * 0.16f);
    const float headR = std::max(r * 0.78f, height * 0.13f);
    Vector2 head = topEnd - axis * headR;
    Vector2 bodyBottom = bottomEnd + axis * bodyR;
    Vector2 bodyTop = head - axis * (headR * 1.05f + bodyR * 0.85f);
    // In a squat figure the head leaves no room and the body's top would fall below its bottom;
    // the body then shrinks to a circle.
    if (Vector2::Dot(bodyTop - bodyBottom, axis) < 0) bodyTop = bodyBottom;
    // From here on `r` and `bottom` describe the widened body, no longer the collider.
    r = bodyR;
    bottom = bodyBottom;

    // Facing along the object's right axis (scale and rotation included).
    Vector3 origin = go.transform().position();
    Vector3 right = go.transform().TransformPoint({1, 0, 0}) - origin;
    // World y points up and window y down, so y changes sign. A mirrored object, with negative x
    // scale, faces left.
    Vector2 facing = Vector2{right.x, -right.y}.Normalized();
    if (facing.SqrMagnitude() == 0) facing = {1, 0};

    Color edge = Lighter(c, 0.45f);
    // Keeps the outline opaque even when the figure's colour is not.
    edge.a = 1;
    auto body = Painter::CapsulePoints(bottom, bodyTop, r);
    painter_.FillConvex(body, c);
    painter_.StrokePolyline(body, std::max(1.5f, r * 0.12f), edge, true);
    Vector2 chest = Vector2::Lerp(bottom, bodyTop, 0.75f);
    painter_.FillCircle(chest + facing * (r * 1.0f), r * 0.34f, Lighter(c, 0.8f));
    painter_.FillCircle(head, headR, Lighter(c, 1.2f));
    painter_.StrokeCircle(head, headR, std::max(1.5f, r * 0.1f), edge);
    Vector2 perp{-facing.y, facing.x};
    // A small pointer shows the facing: its tip lies outside the head at 1.3 radii and its base
    // inside at 0.75, so no gap appears.
    painter_.FillConvex({head + facing * (headR * 1.3f), head + facing * (headR * 0.75f) + perp * (headR * 0.28f),
                         head + facing * (headR * 0.75f) - perp * (headR * 0.28f)},
                        edge);
    Vector2 eye = head + facing * (headR * 0.42f) + axis * (headR * 0.18f);
    painter_.FillCircle(eye, headR * 0.2f, Color{1, 1, 1, 1});
    painter_.FillCircle(eye + facing * (headR * 0.07f), headR * 0.1f, Color{0.05f, 0.05f, 0.08f, 1});

    if (debug) {
        std::string line1 = go.name();
        std::string line2;
        if (auto* anim = go.GetComponent<Animator>()) line2 = std::string(anim->currentStateName());
        std::string line3;
        if (auto* skel = go.GetComponentInChildren<SkeletonAnimation>()) line3 = std::string(skel->currentAnimationName(0));
        if (auto* hint = go.GetComponent<RenderHint>(); hint && !hint->label.empty()) line1 += " " + hint->label;
        // A frame 720 high gives 16, while 1080 would give 24 and is held at 18.
        float px = std::clamp(frame.height / 45.0f, 10.0f, 18.0f);
        // The lines sit at fixed steps of 1.15 text heights, so the block starts 3.6 above the
        // head to clear it. An empty line leaves its gap rather than moving the others.
        float y = topEnd.y - px * 3.6f;
        text_.Label(line1, head.x, y, px, Color{1, 1, 1, 0.95f}, true);
        if (!line2.empty()) text_.Label("state: " + line2, head.x, y + px * 1.15f, px, Color{1, 0.9f, 0.5f, 0.95f}, true);
        if (!line3.empty()) text_.Label("anim: " + line3, head.x, y + px * 2.3f, px, Color{0.6f, 0.9f, 1, 0.95f}, true);
    }
}

// Here the trigger circle is preferred over the solid one, the reverse of the choice for figures.
// Without a circle, the hint's width serves as the diameter, else the radius is 0.3 world units.
void WorldPainter::DrawOrb(GameObject& go, const FrameLayout& frame, const CameraView& view) {
    ++stats_.orbs;
    const float scale = frame.WorldScale(view);
    Vector2 center;
    float radius;
    if (auto* circle = EnabledCollider<CircleCollider2D>(go, true) ? EnabledCollider<CircleCollider2D>(go, true)
                                                                   : EnabledCollider<CircleCollider2D>(go, false)) {
        WorldShape s = circle->WorldGeometry();
        center = ToWindow(frame, view, s.vertices()[0]);
        radius = s.radius() * scale;
    } else {
        auto* hint = go.GetComponent<RenderHint>();
        Vector3 p = go.transform().position();
        center = frame.WorldToWindow({p.x, p.y}, view);
        radius = (hint && hint->size.x > 0 ? hint->size.x * 0.5f : 0.3f) * scale;
    }
    // Keeps a distant orb visible when the camera is far out.
    radius = std::max(radius, 2.0f);
    Color c = ColorOf(go);
    painter_.Glow(center, radius * 2.0f, Color{c.r, c.g, c.b, 0.85f});
    painter_.FillCircle(center, radius * 0.55f, Color::Lerp(c, Color::white(), 0.7f));
}

void WorldPainter::DrawBeam(GameObject& go, const FrameLayout& frame, const CameraView& view) {
    ++stats_.beams;
    std::vector<Vector2> quad;
    BoxCollider2D* box = EnabledCollider<BoxCollider2D>(go, true);
    if (!box) box = EnabledCollider<BoxCollider2D>(go, false);
    if (box) {
        quad = ShapePoints(box->WorldGeometry(), frame, view);
    } else {
        auto* hint = go.GetComponent<RenderHint>();
        Vector2 size = hint && hint->size.x > 0 ? hint->size : Vector2{4, 1};
        const Transform& t = go.transform();
        // Without a box the beam starts at the object's origin and runs along its local x axis, so
        // it turns and scales with the object. The corners go round in order, which the core below
        // relies on: corners 1 and 3 must be the neighbours of corner 0.
        for (Vector2 l : {Vector2{0, -size.y * 0.5f}, Vector2{size.x, -size.y * 0.5f}, Vector2{size.x, size.y * 0.5f},
                          Vector2{0, size.y * 0.5f}}) {
            Vector3 w = t.TransformPoint({l.x, l.y, 0});
            quad.push_back(frame.WorldToWindow({w.x, w.y}, view));
        }
    }
    // The core's geometry reads four corners by index, so any other outline is left undrawn,
    // though the beam has already been counted.
    if (quad.size() != 4) return;
    Color c = ColorOf(go);
    painter_.GlowConvex(quad, Color{c.r, c.g, c.b, 0.9f});
    // A bright core along the long axis.
    Vector2 e1 = quad[1] - quad[0], e2 = quad[3] - quad[0];
    Vector2 shortAxis = e1.SqrMagnitude() < e2.SqrMagnitude() ? e1 : e2;
    Vector2 u = shortAxis.Normalized();
    Vector2 mid = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
    std::vector<Vector2> core;
    // Each corner moves 60% of its distance to the long centre line, so a half width of 10 becomes
    // 4 while the length stays the same.
    for (Vector2 v : quad) core.push_back(v - u * (Vector2::Dot(v - mid, u) * 0.6f));
    painter_.SetAdditive(true);
    painter_.FillConvex(core, Color{1, 1, 1, 0.75f});
    painter_.SetAdditive(false);
}

void WorldPainter::DrawBox(GameObject& go, const FrameLayout& frame, const CameraView& view, bool arena) {
    std::vector<Vector2> pts;
    auto* hint = go.GetComponent<RenderHint>();
    // A hinted size gives an upright rectangle centred on the object, without its rotation. Arena
    // boxes have no hint and so always take their outline from a collider.
    if (hint && hint->size.x > 0 && hint->size.y > 0) {
        Vector3 p = go.transform().position();
        Vector2 tl = frame.WorldToWindow({p.x - hint->size.x * 0.5f, p.y + hint->size.y * 0.5f}, view);
        Vector2 br = frame.WorldToWindow({p.x + hint->size.x * 0.5f, p.y - hint->size.y * 0.5f}, view);
        pts = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
    } else {
        for (Collider2D* c : go.GetComponents<Collider2D>()) {
            // Arena pieces skip triggers, while a hinted box may use either kind. Only the first
            // suitable collider is drawn.
            if (!Usable(c) || (arena && c->isTrigger())) continue;
            pts = ShapePoints(c->WorldGeometry(), frame, view);
            break;
        }
    }
    // Fewer than three points enclose no area; the object is then neither drawn nor counted.
    if (pts.size() < 3) return;
    if (arena) {
        ++stats_.arena;
        painter_.FillConvex(pts, Color{0.22f, 0.2f, 0.19f, 0.92f});
        painter_.StrokePolyline(pts, 2, Color{0.75f, 0.7f, 0.6f, 0.9f}, true);
    } else {
        ++stats_.boxes;
        Color c = ColorOf(go);
        painter_.FillConvex(pts, Color{c.r, c.g, c.b, 0.8f});
        painter_.StrokePolyline(pts, 2, Lighter(c, 0.5f), true);
    }
}

void WorldPainter::DrawBounds(GameObject& go, const FrameLayout& frame, const CameraView& view) {
    auto* hint = go.GetComponent<RenderHint>();
    Vector3 p = go.transform().position();
    Vector2 size = hint ? hint->size : Vector2{};
    // If either side of the hinted size is missing, both come from the box collider, along with
    // its centre, since a collider may be offset from its object.
    if (size.x <= 0 || size.y <= 0) {
        if (auto* box = EnabledCollider<BoxCollider2D>(go, true) ? EnabledCollider<BoxCollider2D>(go, true)
                                                                 : EnabledCollider<BoxCollider2D>(go, false)) {
            Bounds bb = box->bounds();
            p = bb.center;
            size = {bb.size().x, bb.size().y};
        }
    }
    if (size.x <= 0 || size.y <= 0) return;
    ++stats_.arena;
    Vector2 tl = frame.WorldToWindow({p.x - size.x * 0.5f, p.y + size.y * 0.5f}, view);
    Vector2 br = frame.WorldToWindow({p.x + size.x * 0.5f, p.y - size.y * 0.5f}, view);
    painter_.StrokeRect(tl.x, tl.y, br.x - tl.x, br.y - tl.y, 3, Color{1, 1, 1, 0.45f});
    // The floor line, stronger.
    painter_.Line({tl.x, br.y}, {br.x, br.y}, 5, Color{0.95f, 0.9f, 0.8f, 0.8f});
}

// Draws with additive blending, so overlapping particles brighten each other.
void WorldPainter::DrawParticles(GameObject& go, const FrameLayout& frame, const CameraView& view) {
    auto* ps = go.GetComponent<ParticleSystem>();
    if (!ps) return;
    const float scale = frame.WorldScale(view);
    const auto* pr = go.GetComponent<ParticleSystemRenderer>();
    const float lengthScale = pr ? pr->lengthScale : 1.0f;
    const bool local = ps->simulationSpace == ParticleSystem::SimulationSpace::Local;
    const Transform& t = go.transform();
    Color c = ColorOf(go);
    painter_.SetAdditive(true);
    for (const Particle& p : ps->particles()) {
        if (p.remainingLifetime <= 0) continue;
        Vector3 pos = local ? t.TransformPoint(p.position) : p.position;
        // The point one unit of time ahead goes through the same transform as the position, so the
        // direction on screen includes the object's rotation and scale.
        Vector3 ahead = local ? t.TransformPoint(p.position + p.velocity) : p.position + p.velocity;
        // Falls from 1 at birth to 0 at the end; a particle without a start lifetime counts as
        // fully alive.
        float life = p.startLifetime > 0 ? Mathf::Clamp01(p.remainingLifetime / p.startLifetime) : 1.0f;
        // Shrinks to 40% over its life: a size of 0.5 at scale 40 gives a radius of 10 when new, 7
        // at half life and 4 at the end.
        float radius = std::max(1.5f, p.startSize * 0.5f * scale * (0.4f + 0.6f * life));
        Vector2 at = frame.WorldToWindow({pos.x, pos.y}, view);
        Color pc{c.r, c.g, c.b, 0.35f + 0.5f * life};
        Vector2 dir = frame.WorldToWindow({ahead.x, ahead.y}, view) - at;
        // The margin above 1 leaves unstretched particles round, and a particle that hardly moves
        // on screen has no direction to stretch along.
        if (lengthScale > 1.01f && dir.SqrMagnitude() > 1e-6f) {
            // Stretched along its motion: the beam's visible length.
            Vector2 end = at + dir.Normalized() * (p.startSize * lengthScale * scale);
            painter_.FillConvex(Painter::CapsulePoints(at, end, radius), pc);
            painter_.FillConvex(Painter::CapsulePoints(at, end, radius * 0.4f), Color{1, 1, 1, 0.5f * life});
        } else if (radius < 4) {
            // At this size a plain square stands in for the disc.
            painter_.FillRect(at.x - radius, at.y - radius, radius * 2, radius * 2, pc);
        } else {
            painter_.FillConvex(Painter::CirclePoints(at, radius), pc, Color{c.r, c.g, c.b, 0});
        }
        ++stats_.particles;
    }
    // The painter is shared, so normal blending must be back before the debug outlines and any
    // later drawing.
    painter_.SetAdditive(false);
}

// Outlines each usable collider, yellow for triggers and green for solids, whatever shape the
// object itself was drawn as.
void WorldPainter::DrawColliders(GameObject& go, const FrameLayout& frame, const CameraView& view) {
    for (Collider2D* c : go.GetComponents<Collider2D>()) {
        if (!Usable(c)) continue;
        auto pts = ShapePoints(c->WorldGeometry(), frame, view);
        Color col = c->isTrigger() ? Color{1, 0.9f, 0.1f, 0.95f} : Color{0.2f, 1, 0.4f, 0.95f};
        painter_.StrokePolyline(pts, 1.5f, col, true);
    }
}

}  // namespace engine
