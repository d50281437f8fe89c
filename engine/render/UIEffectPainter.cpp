/*
 * Draws two kinds of animated interface items from plain shapes, reading the time or the particle
 * list from the graphic. DrawSkeleton branches on the animation's name: "tap" becomes a ring,
 * other names a figure moved by sines. DrawParticles places the live particles around the pivot of
 * the item's rectangle. Both return early when the item is almost transparent.
 */
#include "engine/render/UIEffectPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UIEffectPainter::DrawSkeleton(const SkeletonGraphic& g, const UIDrawItem& item, float x, float y, float w,
                                   float h, float scale) {
    if (!g.IsShowing() || item.color.a <= 0.002f) return;
    const SkeletonAnimation& s = *g.skeletonOrNull();
    const std::string_view anim = s.currentAnimationName(0);
    const float t = s.currentTime(0);
    const SkeletonClip* clip = s.skeletonData()->FindAnimation(anim);
    // A missing or zero-length clip counts as one second, which keeps the divisions by length
    // valid.
    const float length = clip && clip->length > 0 ? clip->length : 1.0f;
    const Color c = item.color;
    const Vector2 centre{x + w * 0.5f, y + h * 0.5f};
    if (anim == "tap") {
        // A one-shot ring that widens and fades over the clip.
        const float k = Mathf::Clamp01(t / length);
        if (k >= 1) return;
        // Grows from 15% to 50% of the shorter side, so the ring ends at the rectangle's edge:
        // from 12 to 40 pixels in a 100 by 80 item.
        const float radius = std::min(w, h) * (0.15f + 0.35f * k);
        painter_.StrokeCircle(centre, radius, std::max(1.5f, 6 * scale * (1 - k)), Color{c.r, c.g, c.b, c.a * (1 - k)});
        painter_.Glow(centre, radius * 0.6f, Color{c.r, c.g, c.b, 0.4f * c.a * (1 - k)});
        return;
    }
    // A figure standing in the rectangle, breathing with the animation's time.
    const float breathe = 0.03f * std::sin(t * 6.2832f / length);
    const float unit = std::min(w * 0.5f, h * 0.25f);
    const Vector2 feet{centre.x, y + h * 0.95f};
    // Hips and neck take the same shift while the feet stay put, so the trunk bobs as one and the
    // legs stretch.
    const Vector2 hips{centre.x, y + h * (0.58f + breathe)};
    const Vector2 neck{centre.x, y + h * (0.3f + breathe)};
    const float limb = std::max(2.0f, unit * 0.22f);
    const Color body{c.r * 0.85f, c.g * 0.85f, c.b * 0.95f, c.a};
    painter_.Glow(centre, unit * 1.6f, Color{c.r, c.g, c.b, 0.18f * c.a});
    painter_.FillConvex(Painter::CapsulePoints(neck, hips, limb * 1.4f), body);
    painter_.FillConvex(Painter::CapsulePoints(hips, {feet.x - unit * 0.35f, feet.y}, limb), body);
    painter_.FillConvex(Painter::CapsulePoints(hips, {feet.x + unit * 0.35f, feet.y}, limb), body);
    // Ranges from 0 to half a unit. It is added to one hand and taken from the other, so the arms
    // move in opposite directions.
    const float swing = unit * 0.5f * (1 + std::sin(t * 6.2832f / length)) * 0.5f;
    painter_.FillConvex(Painter::CapsulePoints(neck, {neck.x - unit * 0.6f, neck.y + unit * 0.5f + swing}, limb), body);
    painter_.FillConvex(Painter::CapsulePoints(neck, {neck.x + unit * 0.6f, neck.y + unit * 0.5f - swing}, limb), body);
    painter_.FillCircle({neck.x, neck.y - unit * 0.35f}, unit * 0.3f, c);
    if (h >= 40 && w >= 40) {
        const float px = std::clamp(h * 0.06f, 9.0f, 14.0f);
        text_.Label(std::string(anim), centre.x, y + h - px - 2, px, Color{1, 1, 1, 0.6f * c.a}, true);
    }
}

void UIEffectPainter::DrawParticles(const UIParticles& g, const UIDrawItem& item, float x, float y, float w, float h,
                                    float scale) {
    const ParticleSystem* ps = g.systemOrNull();
    if (!ps || ps->particleCount() == 0 || item.color.a <= 0.002f) return;
    const RectTransform* rt = g.rectTransformOrNull();
    const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    // The pivot in window pixels (window y runs down).
    const Vector2 origin{x + w * pivot.x, y + h * (1 - pivot.y)};
    const Color c = item.color;
    painter_.SetAdditive(true);
    for (const Particle& p : ps->particles()) {
        if (p.remainingLifetime <= 0) continue;
        const float life = p.startLifetime > 0 ? Mathf::Clamp01(p.remainingLifetime / p.startLifetime) : 1.0f;
        // Particle positions are in canvas units with y up, hence the scale and the minus.
        const Vector2 at{origin.x + p.position.x * scale, origin.y - p.position.y * scale};
        // A particle shrinks towards 40% of its start size as its life runs out, but not below a
        // radius of 1.5 pixels.
        const float radius = std::max(1.5f, p.startSize * 0.5f * scale * (0.4f + 0.6f * life));
        painter_.FillConvex(Painter::CirclePoints(at, radius), Color{c.r, c.g, c.b, c.a * (0.35f + 0.6f * life)},
                            Color{c.r, c.g, c.b, 0});
    }
    // Back to normal blending, since the painter is shared with whatever is drawn next.
    painter_.SetAdditive(false);
}

}  // namespace engine
