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

void ParticleSimulation::Add(ParticleSystem* s) {
    s->marks_ = 0;
    systems_.Add(s);
}

void ParticleSimulation::NoteSwitchedOn(ParticleSystem* s, bool on) {
    Mark(s, !on ? 0 : s->useUnscaledTime ? kSwitchedOnBit | kBusyBit | kRealTimeBit : kSwitchedOnBit | kBusyBit);
}

void ParticleSimulation::NoteRealTime(ParticleSystem* s) {
    if (!(s->marks_ & kSwitchedOnBit)) return;  // looked at when switched on
    Mark(s, static_cast<uint8_t>(s->useUnscaledTime ? s->marks_ | kRealTimeBit : s->marks_ & ~kRealTimeBit));
}

void ParticleSimulation::NoteBusy(ParticleSystem* s, bool busy) {
    Mark(s, static_cast<uint8_t>(busy ? s->marks_ | kBusyBit : s->marks_ & ~kBusyBit));
}

void ParticleSimulation::Mark(ParticleSystem* s, uint8_t marks) {
    if (s->marks_ == marks) return;
    s->marks_ = marks;
    systems_.SetMarks(s, marks, s->place_);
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
    // Those marked real-time are those switched on whose flag is set when
    // the walk reaches them (a flag changed by a callback is marked at once).
    systems_.ForEachMarked(kRealTime, [&](ParticleSystem& s) {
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
