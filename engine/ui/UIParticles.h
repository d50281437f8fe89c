#pragma once
// Particles drawn in the interface: the ParticleSystem on the same object
// simulates in its local space, whose units are canvas pixels from the
// object's pivot; this graphic draws its live particles over the rectangle.
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UIParticles : public Cloneable<UIParticles, Graphic> {
public:
    UIParticles() { raycastTarget = false; }
    Kind kind() const override { return Kind::Particles; }

    // The emitter (added to the object when missing).
    ParticleSystem& system() {
        auto* ps = GetComponent<ParticleSystem>();
        return ps ? *ps : *gameObject().AddComponent<ParticleSystem>();
    }
    const ParticleSystem* systemOrNull() const { return GetComponent<ParticleSystem>(); }
};

}  // namespace engine
