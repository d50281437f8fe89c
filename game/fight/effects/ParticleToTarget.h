#pragma once
// Pulls the live particles of a system toward `Target`: each frame while
// checkStart is set, a particle is placed at T - (T - P) * (remaining life /
// start life), so it meets the target as its life runs out. One buffer of
// 1000 particles serves every instance.
#include <array>

#include "engine/animation/Particle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class ParticleToTarget : public engine::Component {
public:
    static constexpr int BufferSize = 1000;

    engine::Weak<engine::GameObject> Target;
    engine::ParticleSystem* system = nullptr;  // the one on the object when unset
    bool checkStart = false;
    int count = 0;  // live particles read in the last frame

    // The pull of one particle; a start life of 0 or less counts as a ratio of 0.
    static engine::Vector3 Pulled(engine::Vector3 target, engine::Vector3 position, float remaining, float start);

    void Start() override;
    void Update() override;

private:
    static std::array<engine::Particle, BufferSize>& Buffer();
};
