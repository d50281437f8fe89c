/*
 * Draws shapes and textures through an SDL renderer, gathering triangles into one batch to save
 * draw calls. Small shapes and colour fades end up in Triangle; large flat ones and textures go
 * straight to the renderer. The batch is drawn with the blend mode and clip in force when it is
 * flushed, so whatever changes those or draws directly calls Flush first; that also keeps the
 * painting order. What is still batched at the end of a frame needs a Flush before the frame is
 * shown.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Radius 10 gives 14 segments; tiny circles get 10, and from a radius of about 94 the count stays
// at 64.
int Segments(float radius) { return std::clamp(static_cast<int>(radius * 0.6f) + 8, 10, 64); }
}  // namespace

SDL_Color Painter::ToSdl(Color c) {
    auto k = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); };
    return {k(c.r), k(c.g), k(c.b), k(c.a)};
}

void Painter::Clear(Color c) {
    Flush();
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::Triangle(Vector2 a, Vector2 b, Vector2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
    vertices_.push_back({{a.x, a.y}, ca, {0, 0}});
    vertices_.push_back({{b.x, b.y}, cb, {0, 0}});
    vertices_.push_back({{c.x, c.y}, cc, {0, 0}});
    // Checked after a whole triangle, so a batch is never cut inside one.
    if (vertices_.size() >= 30000) Flush();
}

void Painter::Flush() {
    if (vertices_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    ++drawCalls_;
    vertices_.clear();
}

void Painter::SetAdditive(bool additive) {
    if (additive == additive_) return;
    Flush();
    additive_ = additive;
}

void Painter::SetClip(std::optional<SDL_Rect> clip) {
    Flush();
    if (clip) SDL_RenderSetClipRect(renderer_, &*clip);
    else SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::DrawTexture(SDL_Texture* texture, const SDL_FRect& dest, Color c) {
    if (!texture || c.a <= 0) return;
    Flush();
    SDL_Color s = ToSdl(c);
    // The tint stays on the texture, which may be shared by many draws, so it is set anew each
    // time.
    SDL_SetTextureColorMod(texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(texture, s.a);
    SDL_SetTextureBlendMode(texture, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
    ++drawCalls_;
}

void Painter::FillRect(float x, float y, float w, float h, Color c) {
    if (w <= 0 || h <= 0 || c.a <= 0) return;
    SDL_Color s = ToSdl(c);
    if (w * h >= 4096) {
        // Large boxes take the renderer's rectangle fill, much faster than
        // triangles on the software renderer.
        Flush();
        // At alpha 255 blending gives the plain colour anyway, so the copy mode is used.
        SDL_SetRenderDrawBlendMode(renderer_, s.a == 255 && !additive_ ? SDL_BLENDMODE_NONE
                                              : additive_              ? SDL_BLENDMODE_ADD
                                                                       : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
        SDL_FRect r{x, y, w, h};
        SDL_RenderFillRectF(renderer_, &r);
        ++drawCalls_;
        return;
    }
    Triangle({x, y}, {x + w, y}, {x + w, y + h}, s, s, s);
    Triangle({x, y}, {x + w, y + h}, {x, y + h}, s, s, s);
}

void Painter::FillGradient(float x, float y, float w, float h, Color top, Color bottom) {
    if (w <= 0 || h <= 0) return;
    // Bands of flat colour: smooth enough, and fast on every renderer.
    const int bands = std::clamp(static_cast<int>(h / 6), 1, 96);
    // Height 120 makes 20 bands, each coloured at its middle. Neighbours share a rounded edge, so
    // there is no gap or overlap, and alpha is forced to 1. The whole gradient counts as one draw
    // call.
    for (int i = 0; i < bands; ++i) {
        float y0 = std::round(y + h * i / bands), y1 = std::round(y + h * (i + 1) / bands);
        Color c = Color::Lerp(top, bottom, (i + 0.5f) / bands);
        c.a = 1;
        Flush();
        SDL_Color s = ToSdl(c);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
        SDL_FRect r{x, y0, w, y1 - y0};
        SDL_RenderFillRectF(renderer_, &r);
    }
    ++drawCalls_;
}

std::vector<Vector2> Painter::RoundedRectPoints(float x, float y, float w, float h, float radius) {
    // A radius above half the shorter side would make the corner arcs cross.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    std::vector<Vector2> pts;
    if (radius < 0.75f) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // Radius 8 gives 7 steps, so 8 points per corner and 32 in all.
    const int steps = std::clamp(static_cast<int>(radius * 0.5f) + 3, 3, 12);
    const Vector2 centers[4] = {{x + w - radius, y + radius}, {x + w - radius, y + h - radius},
                                {x + radius, y + h - radius}, {x + radius, y + radius}};
    // Corners in window space (y down): top right, bottom right, bottom left, top left.
    for (int corner = 0; corner < 4; ++corner) {
        // With y down, -90 degrees points up: the first arc runs from the top edge to the right
        // edge, and the outline goes clockwise on screen.
        float start = -90.0f + corner * 90.0f;
        for (int i = 0; i <= steps; ++i) {
            float a = (start + 90.0f * i / steps) * Mathf::Deg2Rad;
            pts.push_back({centers[corner].x + std::cos(a) * radius, centers[corner].y + std::sin(a) * radius});
        }
    }
    return pts;
}

void Painter::FillRoundedRect(float x, float y, float w, float h, float radius, Color c) {
    if (w <= 0 || h <= 0 || c.a <= 0) return;
    FillConvex(RoundedRectPoints(x, y, w, h, radius), c);
}

void Painter::StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, Color c) {
    if (w <= 0 || h <= 0 || c.a <= 0) return;
    StrokePolyline(RoundedRectPoints(x, y, w, h, radius), width, c, true);
}

void Painter::StrokeRect(float x, float y, float w, float h, float width, Color c) {
    StrokePolyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, width, c, true);
}

// Fills a convex outline in one colour: a triangle fan from p[0] when the bounding box is under
// 1500 square pixels, else spans built from pixel rows. A row keeps only its outermost crossings,
// so a concave outline would have its side notches filled.
void Painter::FillConvex(const std::vector<Vector2>& p, Color c) {
    if (p.size() < 3 || c.a <= 0) return;
    SDL_Color s = ToSdl(c);
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const auto& v : p) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    if ((x1 - x0) * (y1 - y0) < 1500) {
        for (size_t i = 1; i + 1 < p.size(); ++i) Triangle(p[0], p[i], p[i + 1], s, s, s);
        return;
    }
    // Large shapes go row by row: a software rasteriser tests every pixel of
    // each triangle's bounding box, which a fan of long triangles makes many times the shape.
    spans_.clear();
    const int top = static_cast<int>(std::floor(y0)), bottom = static_cast<int>(std::ceil(y1));
    for (int y = top; y < bottom; ++y) {
        // Rows are sampled at the pixel centre, as 10.5 for row 10.
        float sy = static_cast<float>(y) + 0.5f;
        float lo = 1e30f, hi = -1e30f;
        for (size_t i = 0; i < p.size(); ++i) {
            const Vector2& a = p[i];
            const Vector2& b = p[(i + 1) % p.size()];
            // An end exactly on the sample line counts as above it, so a corner shared by two
            // edges is not missed. Level edges are skipped too, which keeps b.y - a.y from being 0
            // below.
            if ((a.y <= sy) == (b.y <= sy)) continue;
            float x = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (hi <= lo) continue;
        float left = std::round(lo), right = std::round(hi);
        if (right <= left) continue;
        if (!spans_.empty()) {
            SDL_FRect& last = spans_.back();
            // Rows with the same ends grow the previous rectangle: an upright 100 by 50 box on
            // whole pixels becomes one span instead of 50.
            if (last.x == left && last.w == right - left && last.y + last.h == static_cast<float>(y)) {
                last.h += 1;
                continue;
            }
        }
        spans_.push_back({left, static_cast<float>(y), right - left, 1});
    }
    if (spans_.empty()) return;
    Flush();
    SDL_SetRenderDrawBlendMode(renderer_, additive_ ? SDL_BLENDMODE_ADD : s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderFillRectsF(renderer_, spans_.data(), static_cast<int>(spans_.size()));
    ++drawCalls_;
}

void Painter::FillConvex(const std::vector<Vector2>& p, Color center, Color edge) {
    if (p.size() < 3) return;
    // The fan starts at the mean of the points, which lies inside a convex shape; the renderer
    // blends the colour from there to the rim.
    Vector2 m{};
    for (auto& v : p) m += v;
    m = m / static_cast<float>(p.size());
    SDL_Color sc = ToSdl(center), se = ToSdl(edge);
    for (size_t i = 0; i < p.size(); ++i) Triangle(m, p[i], p[(i + 1) % p.size()], sc, se, se);
}

void Painter::Line(Vector2 a, Vector2 b, float width, Color c) {
    Vector2 d = b - a;
    float len = d.Magnitude();
    if (len <= 1e-4f || c.a <= 0) return;
    // n is perpendicular to the line and half the width long, so a width of 4 reaches 2 pixels to
    // either side. The length check above keeps this from dividing by 0.
    Vector2 n = Vector2{-d.y, d.x} / len * (width * 0.5f);
    SDL_Color s = ToSdl(c);
    Triangle(a + n, b + n, b - n, s, s, s);
    Triangle(a + n, b - n, a - n, s, s, s);
}

void Painter::StrokePolyline(const std::vector<Vector2>& p, float width, Color c, bool closed) {
    if (p.size() < 2) return;
    for (size_t i = 0; i + 1 < p.size(); ++i) Line(p[i], p[i + 1], width, c);
    // With two points the closing line would draw the same segment twice.
    if (closed && p.size() > 2) Line(p.back(), p.front(), width, c);
    // Round the joints a little so thick outlines have no gaps.
    if (width > 2.5f)
        for (const auto& v : p) FillCircle(v, width * 0.5f, c);
}

std::vector<Vector2> Painter::CirclePoints(Vector2 center, float radius) {
    const int n = Segments(radius);
    std::vector<Vector2> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = Mathf::PI * 2 * i / n;
        pts.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
    return pts;
}

// Goes half a turn around b, then half a turn around a; the straight sides appear where the
// outline joins the caps. Ends closer than 1e-4 give no direction, so a circle around a is used.
std::vector<Vector2> Painter::CapsulePoints(Vector2 a, Vector2 b, float radius) {
    Vector2 d = b - a;
    float len = d.Magnitude();
    if (len < 1e-4f) return CirclePoints(a, radius);
    float base = std::atan2(d.y, d.x);
    const int half = std::max(6, Segments(radius) / 2);
    std::vector<Vector2> pts;
    // Cap around b, then around a.
    for (int i = 0; i <= half; ++i) {
        float t = base - Mathf::PI * 0.5f + Mathf::PI * i / half;
        pts.push_back({b.x + std::cos(t) * radius, b.y + std::sin(t) * radius});
    }
    for (int i = 0; i <= half; ++i) {
        float t = base + Mathf::PI * 0.5f + Mathf::PI * i / half;
        pts.push_back({a.x + std::cos(t) * radius, a.y + std::sin(t) * radius});
    }
    return pts;
}

void Painter::FillCircle(Vector2 center, float radius, Color c) {
    if (radius <= 0 || c.a <= 0) return;
    FillConvex(CirclePoints(center, radius), c);
}

void Painter::StrokeCircle(Vector2 center, float radius, float width, Color c) {
    if (radius <= 0) return;
    StrokePolyline(CirclePoints(center, radius), width, c, true);
}

// Adds light instead of covering: a disc fading to nothing at the rim, then a whiter core of 45%
// of the radius. The earlier mode comes back afterwards, and if it differs, that switch flushes
// the glow while additive is still on.
void Painter::Glow(Vector2 center, float radius, Color c) {
    if (radius <= 0 || c.a <= 0) return;
    bool was = additive_;
    SetAdditive(true);
    Color edge{c.r, c.g, c.b, 0};
    FillConvex(CirclePoints(center, radius), c, edge);
    FillConvex(CirclePoints(center, radius * 0.45f), Color{1, 1, 1, c.a * 0.8f}, Color{c.r, c.g, c.b, c.a * 0.6f});
    SetAdditive(was);
}

void Painter::GlowConvex(const std::vector<Vector2>& p, Color c) {
    bool was = additive_;
    SetAdditive(true);
    // The rim keeps 15% of the alpha, so the outline stays visible where Glow would fade out.
    FillConvex(p, c, Color{c.r, c.g, c.b, c.a * 0.15f});
    SetAdditive(was);
}

}  // namespace engine
