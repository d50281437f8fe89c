/*
 * Paints the UI's draw list in order and keeps what is needed to find dropdown rows afterwards.
 * Draw converts each item's canvas rectangle to window pixels, sets its clip and draws it by its
 * kind; images go through FillShape, Outline and Rotate to get their polygon. Expanded dropdowns
 * are noted on the way and their lists drawn last, over the other items. That step fills rows_,
 * which RowAt searches, so RowAt answers for the latest Draw.
 */
#include "engine/render/UIPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
Color EdgeOf(Color c) { return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a * 0.9f}; }

// Finds where a ray from p leaves the box: each axis gives the distance to the side the ray heads
// for, and the nearer one counts. From the centre of a 100 by 40 box at 45 degrees, the x side is
// about 71 away and the y side about 28, so the ray ends on the lower edge.
Vector2 RayToBox(Vector2 p, float angleDeg, float x, float y, float w, float h) {
    float a = angleDeg * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (x + w - p.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (x - p.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (y + h - p.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (y - p.y) / d.y);
    if (t > 1e8f) t = 0;
    return p + d * std::max(t, 0.0f);
}

}  // namespace

// Returns the polygon of the filled part, or no points when the amount is zero. Straight fills
// give a box whose corners run clockwise from the top left, an order Outline relies on. Radial
// fills give the pivot followed by points on the box's border.
std::vector<Vector2> UIPainter::FillShape(const Image& image, float x, float y, float w, float h) {
    float amount = image.type == Image::Type::Filled ? Mathf::Clamp01(image.fillAmount()) : 1.0f;
    auto box = [](float bx, float by, float bw, float bh) {
        return std::vector<Vector2>{{bx, by}, {bx + bw, by}, {bx + bw, by + bh}, {bx, by + bh}};
    };
    if (image.type != Image::Type::Filled || amount >= 1) return box(x, y, w, h);
    if (amount <= 0) return {};
    int origin = image.fillOrigin;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            // With origin 1 the fill grows from the right: a width of 200 at 0.25 gives a box 50
            // wide that starts at x + 150.
            return origin == 1 ? box(x + w * (1 - amount), y, w * amount, h) : box(x, y, w * amount, h);
        case Image::FillMethod::Vertical:
            return origin == 1 ? box(x, y, w, h * amount) : box(x, y + h * (1 - amount), w, h * amount);
        default: break;
    }
    // Radial fills: a pivot, a start direction and a sweep (window angles, y down: +90 is down).
    Vector2 pivot;
    float start = 0, range = 360;
    if (image.fillMethod == Image::FillMethod::Radial90) {
        range = 90;
        switch (origin & 3) {
            case 0: pivot = {x, y + h}; start = 270; break;      // bottom left, from up to right
            case 1: pivot = {x, y}; start = 0; break;            // top left, from right to down
            case 2: pivot = {x + w, y}; start = 90; break;       // top right, from down to left
            default: pivot = {x + w, y + h}; start = 180; break;  // bottom right, from left to up
        }
    } else if (image.fillMethod == Image::FillMethod::Radial180) {
        range = 180;
        switch (origin & 3) {
            case 0: pivot = {x + w * 0.5f, y + h}; start = 180; break;  // bottom
            case 1: pivot = {x, y + h * 0.5f}; start = 270; break;      // left
            case 2: pivot = {x + w * 0.5f, y}; start = 0; break;        // top
            default: pivot = {x + w, y + h * 0.5f}; start = 90; break;  // right
        }
    } else {
        pivot = {x + w * 0.5f, y + h * 0.5f};
        switch (origin & 3) {
            case 0: start = 90; break;   // bottom
            case 1: start = 0; break;    // right
            case 2: start = 270; break;  // top
            default: start = 180; break; // left
        }
    }
    float dir = 1;
    // A counter-clockwise fill starts at the far end of the range and turns back. Radial90 at the
    // bottom left then starts at 360, pointing right, and sweeps up towards 270.
    if (!image.fillClockwise) {
        start += range;
        dir = -1;
    }
    float sweep = range * amount;
    std::vector<float> angles = {0};
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // Each box corner inside the sweep needs a point of its own, or the outline would cut straight
    // across it.
    for (const Vector2& c : corners) {
        Vector2 d = c - pivot;
        if (d.SqrMagnitude() < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // The corner's angle from the start, in the turning direction; adding 720 keeps the input
        // of fmod positive. With start 270 and dir 1, a corner at -45 degrees gives 45.
        float rel = std::fmod((a - start) * dir + 720.0f, 360.0f);
        if (rel > 1e-3f && rel < sweep - 1e-3f) angles.push_back(rel);
    }
    angles.push_back(sweep);
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> pts = {pivot};
    for (float rel : angles) pts.push_back(RayToBox(pivot, start + dir * rel, x, y, w, h));
    return pts;
}

// Canvas y runs up and window y down, so the window's top left corner comes from x and yMax.
UIPainter::WinRect UIPainter::ToWindow(const Rect& r, const FrameLayout& frame, Vector2 canvasSize) const {
    Vector2 tl = frame.CanvasToWindow({r.x, r.yMax()}, canvasSize);
    float s = frame.CanvasScale(canvasSize);
    return {tl.x, tl.y, r.width * s, r.height * s};
}

std::optional<SDL_Rect> UIPainter::ClipOf(const UIDrawItem& item, const FrameLayout& frame, Vector2 canvasSize) const {
    if (!item.clipped) return std::nullopt;
    WinRect c = ToWindow(item.clip, frame, canvasSize);
    return SDL_Rect{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                    static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
}

std::vector<Vector2> UIPainter::Outline(const Image& image, const WinRect& r, float scale) {
    std::vector<Vector2> shape = FillShape(image, r.x, r.y, r.w, r.h);
    // The point count alone is not enough: a Radial90 fill past its far corner also has four
    // points, the pivot, both ends and that corner, and must not be taken for a box.
    const bool boxShaped = shape.size() == 4 && (image.type != Image::Type::Filled ||
                                                 image.fillMethod == Image::FillMethod::Horizontal ||
                                                 image.fillMethod == Image::FillMethod::Vertical);
    if (image.sprite().empty() || !boxShaped) return shape;
    // A sprite stands in as a rounded box.
    const float radius = std::min(std::min(r.w, r.h) * 0.22f, 32.0f * scale);
    return Painter::RoundedRectPoints(shape[0].x, shape[0].y, shape[2].x - shape[0].x, shape[2].y - shape[0].y, radius);
}

void UIPainter::Rotate(std::vector<Vector2>& shape, Vector2 centre, float degrees) {
    // Whole turns are skipped, so 0 and 360 leave the points untouched.
    if (std::fabs(std::remainder(degrees, 360.0f)) < 1e-4f) return;
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    for (Vector2& p : shape) {
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        // y grows downwards: a counter-clockwise turn on screen.
        p = {centre.x + dx * c + dy * s, centre.y - dx * s + dy * c};
    }
}

void UIPainter::DrawImage(const Image& image, const UIDrawItem& item, const WinRect& r, float scale) {
    Color c = item.color;
    if (image.isGray()) {
        float l = Luminance(c) * 0.8f;
        c = {l, l, l, c.a};
    }
    if (c.a <= 0.002f) return;
    std::vector<Vector2> shape = Outline(image, r, scale);
    if (shape.size() < 3) return;
    // Turns about the centre of the full rectangle, not of the filled part, so a fill keeps its
    // place within the image as the amount changes.
    Rotate(shape, {r.x + r.w / 2, r.y + r.h / 2}, image.transform().rotation().EulerAngles().z);
    if (image.sprite().empty()) {
        painter_.FillConvex(shape, c);
        return;
    }
    // A known picture is drawn instead of the outline, except for Filled images: those need the
    // cut shape to show their amount.
    if (const PictureInfo* picture = PictureCatalog::Find(image.sprite()); picture && image.type != Image::Type::Filled) {
        pictures_.Draw(*picture, r.x, r.y, r.w, r.h, c);
        return;
    }
    // A sprite tinted plain white shows its own colours, which we do not have:
    // a light, see-through panel stands in, so what lies behind stays readable.
    const bool untinted = c.r > 0.99f && c.g > 0.99f && c.b > 0.99f;
    Color fill = untinted ? Color{0.82f, 0.86f, 0.95f, c.a * 0.32f} : c;
    painter_.FillConvex(shape, fill);
    Color edge = untinted ? Color{0.85f, 0.9f, 1.0f, c.a * 0.75f} : EdgeOf(c);
    if (r.w > 4 && r.h > 4) painter_.StrokePolyline(shape, std::max(1.0f, 2.0f * scale), edge, true);
}

void UIPainter::DrawDropdownList(Dropdown& dd, const UIDrawItem& item, const FrameLayout& frame, Vector2 canvasSize) {
    const Rect& r = item.rect;
    float s = frame.CanvasScale(canvasSize);
    const auto& opts = dd.options();
    for (size_t i = 0; i < opts.size(); ++i) {
        // Canvas y runs up, so the rows go downwards by subtracting: an item at y = 100 with
        // height 30 has its rows at 70, 40 and 10.
        Rect row{r.x, r.y - r.height * static_cast<float>(i + 1), r.width, r.height};
        WinRect w = ToWindow(row, frame, canvasSize);
        bool chosen = static_cast<int>(i) == dd.value();
        painter_.FillRect(w.x, w.y, w.w, w.h, chosen ? Color{0.85f, 0.9f, 1.0f, 0.97f} : Color{0.97f, 0.97f, 0.97f, 0.97f});
        painter_.StrokeRect(w.x, w.y, w.w, w.h, std::max(1.0f, s), Color{0.3f, 0.3f, 0.35f, 1});
        auto pieces = RichText::Parse(opts[i].text, true, Color{0.1f, 0.1f, 0.1f, 1}, std::min(36.0f, r.height * 0.6f));
        text_.Draw(pieces, {w.x + 10 * s, w.y, w.w - 20 * s, w.h}, Text::Alignment::MiddleLeft, s, 1, false);
        // Rows are kept in canvas units, so RowAt needs its point in the same units. The weak
        // reference lets RowAt pass over a row whose dropdown has gone.
        rows_.push_back({Weak<Dropdown>(&dd), static_cast<int>(i), row});
    }
}

const UIPainter::DropdownRow* UIPainter::RowAt(Vector2 p) const {
    for (const auto& row : rows_)
        if (row.dropdown && row.rect.Contains(p)) return &row;
    return nullptr;
}

void UIPainter::Draw(UISystem& ui, const FrameLayout& frame) {
    rows_.clear();
    itemsDrawn_ = 0;
    struct Open {
        Dropdown* dropdown;
        UIDrawItem item;
    };
    std::vector<Open> open;
    std::optional<SDL_Rect> currentClip;
    bool clipSet = false;
    for (const UIDrawItem& item : ui.DrawList()) {
        if (!item.graphic || !item.canvas) continue;
        Vector2 canvasSize = item.canvas->referenceResolution();
        float scale = frame.CanvasScale(canvasSize);
        std::optional<SDL_Rect> clip = ClipOf(item, frame, canvasSize);
        // Runs of items with an equal clip set it once. clipSet forces the first call, because an
        // empty currentClip also stands for "no clip" and would compare equal to an unclipped
        // first item.
        if (!clipSet || clip.has_value() != currentClip.has_value() ||
            (clip && (clip->x != currentClip->x || clip->y != currentClip->y || clip->w != currentClip->w ||
                      clip->h != currentClip->h))) {
            painter_.SetClip(clip);
            currentClip = clip;
            clipSet = true;
        }
        WinRect r = ToWindow(item.rect, frame, canvasSize);
        const Graphic& g = *item.graphic;
        switch (g.kind()) {
            case Graphic::Kind::Image: DrawImage(static_cast<const Image&>(g), item, r, scale); break;
            case Graphic::Kind::Text: {
                const auto& t = static_cast<const Text&>(g);
                if (item.color.a <= 0.002f || t.text().empty()) break;
                // The item's alpha goes to text_.Draw separately, where it multiplies the pieces'
                // own. Left in base as well it would count twice, and 0.5 would show as 0.25.
                Color base = item.color;
                base.a = 1;
                auto pieces = RichText::Parse(t.text(), t.richText, base, t.fontSize);
                text_.Draw(pieces, {r.x, r.y, r.w, r.h}, t.alignment, scale, item.color.a);
                break;
            }
            case Graphic::Kind::Line: {
                const auto& line = static_cast<const LineRenderer&>(g);
                std::vector<Vector2> pts;
                for (Vector2 p : line.CanvasPoints()) pts.push_back(frame.CanvasToWindow(p, canvasSize));
                painter_.StrokePolyline(pts, std::max(1.0f, line.width * scale), item.color, line.loop);
                break;
            }
            case Graphic::Kind::Skeleton:
                effects_.DrawSkeleton(static_cast<const SkeletonGraphic&>(g), item, r.x, r.y, r.w, r.h, scale);
                break;
            case Graphic::Kind::Particles:
                effects_.DrawParticles(static_cast<const UIParticles&>(g), item, r.x, r.y, r.w, r.h, scale);
                break;
        }
        ++itemsDrawn_;
        // A control that does not react is shown dimmed.
        if (auto* sel = g.gameObject().GetComponent<Selectable>(); sel && g.kind() == Graphic::Kind::Image) {
            // The veil uses the image's own outline, so rounded corners and partial fills are
            // dimmed without darkening what lies around them.
            if (!sel->IsInteractable() && item.color.a > 0.01f)
                painter_.FillConvex(Outline(static_cast<const Image&>(g), r, scale),
                                    Color{0.2f, 0.2f, 0.2f, 0.45f * item.color.a});
            if (auto* dd = dynamic_cast<Dropdown*>(sel); dd && dd->isExpanded()) {
                bool seen = false;
                // If the same dropdown turns up again, the first item wins and its list is drawn
                // once.
                for (const auto& o : open) seen = seen || o.dropdown == dd;
                if (!seen) open.push_back({dd, item});
            }
        }
    }
    // The clip is lifted first because the lists hang below their own item and could be cut off by
    // its mask.
    painter_.SetClip(std::nullopt);
    for (auto& o : open) DrawDropdownList(*o.dropdown, o.item, frame, o.item.canvas->referenceResolution());
    painter_.Flush();
}

}  // namespace engine
