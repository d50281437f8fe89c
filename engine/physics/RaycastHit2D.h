#pragma once
// Result of Physics2D::Raycast. Converts to false when nothing was hit.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0;
    float fraction = 0;  // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
