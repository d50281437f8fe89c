#include "engine/animation/ParticleSimulation.h"

#include "engine/animation/ParticleSystem.h"

namespace engine {

ParticleSimulation::ParticleSimulation(Runtime& runtime) : runtime_(runtime) {
    physicsHook_ = runtime_.AddHook(Phase::Physics, [this] { FixedStep(); }, kPhysicsHookOrder);
    frameHook_ = runtime_.AddHook(Phase::Animation, [this] { FrameUpdate(); }, kFrameHookOrder);
}

ParticleSimulation::~ParticleSimulation() {
    runtime_.RemoveHook(physicsHook_);
    runtime_.RemoveHook(frameHook_);
}

void ParticleSimulation::FixedStep() {
    const float dt = runtime_.time().fixedDeltaTime;
    systems_.ForEach([dt](ParticleSystem& s) {
        if (!s.useUnscaledTime && s.isActiveAndEnabled()) s.Step(dt, true);
    });
}

void ParticleSimulation::FrameUpdate() {
    const TimeState& time = runtime_.time();
    const float step = time.fixedDeltaTime;
    if (!(step > 0)) return;
    systems_.ForEach([&](ParticleSystem& s) {
        if (!s.useUnscaledTime || !s.isActiveAndEnabled()) return;
        s.realTimeAccumulator += time.unscaledDeltaTime;
        int steps = 0;
        while (s.realTimeAccumulator + 1e-6f >= step && steps < kMaxRealTimeStepsPerFrame) {
            s.realTimeAccumulator -= step;
            ++steps;
            const auto life = s.LifeToken();
            s.Step(step, true);
            if (!life->alive || !s.isActiveAndEnabled()) return;
        }
        if (steps == kMaxRealTimeStepsPerFrame && s.realTimeAccumulator >= step) s.realTimeAccumulator = 0;
    });
}

}  // namespace engine
