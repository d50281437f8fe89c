#pragma once
// Axis-aligned box in world space (the z extent is 0 for 2D shapes).
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{};
    Vector3 extents{};  // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
};

}  // namespace engine
