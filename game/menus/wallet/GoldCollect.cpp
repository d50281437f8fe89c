/*
 * Finds the particle system once at creation, then starts a routine at each enabling that rewrites
 * the positions of the live particles frame by frame.
 */
#include "game/menus/wallet/GoldCollect.h"

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"

void GoldCollect::Awake() { system_ = GetComponent<engine::ParticleSystem>(); }

void GoldCollect::OnEnable() {
    if (system_) StartCoroutine(Attract());
}

engine::Routine GoldCollect::Attract() {
    co_await engine::WaitSeconds(kDelay);
    std::vector<engine::Particle> live;
    while (system_) {
        if (auto* end = _endPosition.Get()) {
            const engine::Vector3 target = end->position() * 2.0f;
            live.assign(system_->particles().begin(), system_->particles().end());
            for (auto& p : live) {
                // The pull compounds, as k scales the distance left by the previous frame. A
                // particle with a 1.2 s life and 0.6 s remaining keeps 0.6 / (1.2 - 0.2) = 0.6 of
                // its current distance. A life no longer than the delay gives k = 0, which puts
                // the particle on the target at once.
                const float span = p.startLifetime - kDelay;
                const float k = span > 0 ? p.remainingLifetime / span : 0;
                p.position = target + (p.position - target) * k;
            }
            system_->SetParticles(live);
        }
        co_await engine::NextFrame();
    }
}
