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
    systems_.ForEachMarked(kBusy, [this, dt](ParticleSystem& s) {
        if (!s.isActiveAndEnabled()) {
            NoteBusy(&s, false);  // switched on again, it is marked again (OnEnable)
            return;
        }
        if (!s.useUnscaledTime)
            s.Step(dt, true);
        else if (s.Idle())
            NoteBusy(&s, false);  // a real-time system steps in FrameUpdate
    });
}

void ParticleSimulation::FrameUpdate() {
    const TimeState& time = runtime_.time();
    const float step = time.fixedDeltaTime;
    if (!(step > 0)) return;
    systems_.ForEachMarked(kSwitchedOn, [&](ParticleSystem& s) {
        if (!s.useUnscaledTime || !s.isActiveAndEnabled()) return;
        s.realTimeAccumulator += time.unscaledDeltaTime;
        // An idle system's steps would do nothing (nor call anything): its clock just runs.
        const bool idle = s.Idle();
        int steps = 0;
        while (s.realTimeAccumulator + 1e-6f >= step && steps < kMaxRealTimeStepsPerFrame) {
            s.realTimeAccumulator -= step;
            ++steps;
            if (idle) continue;
            const auto life = s.LifeToken();
            s.Step(step, true);
            if (!life->alive || !s.isActiveAndEnabled()) return;
        }
        if (steps == kMaxRealTimeStepsPerFrame && s.realTimeAccumulator >= step) s.realTimeAccumulator = 0;
    });
}

}  // namespace engine
