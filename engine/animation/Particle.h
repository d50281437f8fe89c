#pragma once
// One particle of a ParticleSystem, as read and written by code. Position and
// velocity are in the system's simulation space (its local space by default).
#include "engine/core/Math.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;  // seconds left; 0 or less removes it at the next step
    float startLifetime = 0;
    float startSize = 1;
};

struct ParticleBurst {
    float time = 0;  // seconds into the system's cycle
    int count = 0;
};

}  // namespace engine
