/*
 * Keeps only the lower-left corner and the extents, and derives far edges, centre and tests from
 * them on each call, so the values cannot disagree.
 */
#pragma once
// An axis-aligned rectangle in canvas pixels (origin bottom-left, y up).
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    // Edges count as inside, so a point on the border shared by two touching rectangles is in
    // both.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Strict comparisons: rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // The corners are not sorted: x0 = 5, x1 = 2 gives width -3.
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
    // The common part (zero size when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
