#pragma once
// A named camera shake: the view swings by up to `amplitude` world units on
// each axis at `frequency` swings a second, fading out over `duration`
// seconds of scaled time, or of real time when `realTime` is set.
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct CameraShakePreset {
    std::string name;
    Vector2 amplitude{0.1f, 0.1f};
    float frequency = 20;
    float duration = 0.2f;
    bool realTime = false;
};

}  // namespace engine
