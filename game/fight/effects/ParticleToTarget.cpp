/*
 * Copies a system's live particles out, moves each one toward the target and writes them back,
 * once per frame. The buffer is shared by all instances, so its contents mean something only
 * within one Update.
 */
#include "game/fight/effects/ParticleToTarget.h"

#include <span>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"

std::array<engine::Particle, ParticleToTarget::BufferSize>& ParticleToTarget::Buffer() {
    static std::array<engine::Particle, BufferSize> buffer{};
    return buffer;
}

engine::Vector3 ParticleToTarget::Pulled(engine::Vector3 target, engine::Vector3 position, float remaining,
                                         float start) {
    // With 1 s of 2 s left, a particle at x = 4 and a target at x = 10 give 10 - 6 * 0.5 = 7.
    const float ratio = start > 0 ? remaining / start : 0;
    return target - (target - position) * ratio;
}

void ParticleToTarget::Start() {
    if (!system) system = GetComponent<engine::ParticleSystem>();
    if (!system) {
        SetEnabled(false);
        return;
    }
    system->Play();
}

void ParticleToTarget::Update() {
    if (!checkStart || !system) return;
    engine::GameObject* target = Target.Get();
    auto& buffer = Buffer();
    count = system->GetParticles(std::span<engine::Particle>(buffer));
    // The count is refreshed even without a target; only the pull is skipped.
    if (!target) return;
    const bool local = system->simulationSpace == engine::ParticleSystem::SimulationSpace::Local;
    const engine::Transform& space = system->transform();
    const engine::Vector3 t = target->transform().position();
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = buffer[static_cast<size_t>(i)];
        // The target's position is in world space, so local particles are converted there and
        // back.
        const engine::Vector3 world = local ? space.TransformPoint(p.position) : p.position;
        const engine::Vector3 pulled = Pulled(t, world, p.remainingLifetime, p.startLifetime);
        p.position = local ? space.InverseTransformPoint(pulled) : pulled;
    }
    system->SetParticles(std::span<const engine::Particle>(buffer.data(), static_cast<size_t>(count)));
}
