#pragma once
// Developer aid: a particle system whose particle contacts do nothing.
#include <array>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class CollisionParticleTest : public engine::Component {
public:
    engine::ParticleSystem* PSystem = nullptr;
    std::array<engine::GameObject*, 3> CollisionEvents{};  // made at construction, not used

    void OnParticleCollision(engine::GameObject&) override {}
};
