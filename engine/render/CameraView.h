#pragma once
// What the world camera shows this frame: the centre, half the visible
// height in world units (the orthographic size) and a roll in degrees.
// Shake and zoom are already folded in by whoever fills it.
#include "engine/core/Math.h"

namespace engine {

struct CameraView {
    Vector2 center{0, 0};
    float orthographicSize = 5;
    float rotation = 0;
};

}  // namespace engine
