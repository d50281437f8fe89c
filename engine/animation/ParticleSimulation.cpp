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

namespace {
// An idle real-time system's clock over one frame of `real` seconds: the
// steps it would take, dropped past the frame's limit as a busy one's are.
float RunIdleClock(float clock, float real, float step) {
    clock += real;
    int steps = 0;
    while (clock + 1e-6f >= step && steps < ParticleSimulation::kMaxRealTimeStepsPerFrame) {
        clock -= step;
        ++steps;
    }
    if (steps == ParticleSimulation::kMaxRealTimeStepsPerFrame && clock >= step) clock = 0;
    return clock;
}
}  // namespace

void ParticleSimulation::Add(ParticleSystem* s) {
    s->marks_ = 0;
    s->parkedAt_ = ParticleSystem::kNotParked;
    systems_.Add(s);
    // Room to park every system (made while the scene loads).
    if (parked_.capacity() < systems_.size()) {
        parked_.reserve(2 * systems_.size());
        parkedClocks_.reserve(2 * systems_.size());
        parkedBefore_.reserve(2 * systems_.size());
    }
}

void ParticleSimulation::Remove(ParticleSystem* s) {
    Unpark(s);
    systems_.Remove(s);
}

void ParticleSimulation::Unpark(ParticleSystem* s) {
    if (s->parkedAt_ != ParticleSystem::kNotParked) TakeBack(s);
}

void ParticleSimulation::Park(ParticleSystem* s) {
    s->parkedAt_ = static_cast<uint32_t>(parked_.size());
    parked_.push_back(s);
    parkedClocks_.push_back(s->realTimeAccumulator_);
    parkedBefore_.push_back(s->realTimeAccumulator_);
    Mark(s, static_cast<uint8_t>(s->marks_ & ~kRealTimeBit));
}

void ParticleSimulation::TakeBack(ParticleSystem* s) {
    const uint32_t i = s->parkedAt_;
    // The walk in progress ticks s itself when it reaches it.
    const bool passed = !walkingRealTime_ || s->GetInstanceID() < walkAt_;
    s->realTimeAccumulator_ = passed ? parkedClocks_[i] : parkedBefore_[i];
    s->parkedAt_ = ParticleSystem::kNotParked;
    const size_t last = parked_.size() - 1;
    if (i != last) {
        parked_[i] = parked_[last];
        parkedClocks_[i] = parkedClocks_[last];
        parkedBefore_[i] = parkedBefore_[last];
        parked_[i]->parkedAt_ = i;
    }
    parked_.pop_back();
    parkedClocks_.pop_back();
    parkedBefore_.pop_back();
    Mark(s, static_cast<uint8_t>(s->marks_ | kRealTimeBit));
}

void ParticleSimulation::NoteSwitchedOn(ParticleSystem* s, bool on) {
    Unpark(s);
    Mark(s, !on ? 0 : s->useUnscaledTime ? kSwitchedOnBit | kBusyBit | kRealTimeBit : kSwitchedOnBit | kBusyBit);
}

void ParticleSimulation::NoteRealTime(ParticleSystem* s) {
    Unpark(s);
    if (!(s->marks_ & kSwitchedOnBit)) return;  // looked at when switched on
    Mark(s, static_cast<uint8_t>(s->useUnscaledTime ? s->marks_ | kRealTimeBit : s->marks_ & ~kRealTimeBit));
}

void ParticleSimulation::NoteBusy(ParticleSystem* s, bool busy) {
    if (busy) Unpark(s);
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
    const float real = time.unscaledDeltaTime;  // set once a frame, by the runtime
    for (size_t i = 0; i < parkedClocks_.size(); ++i) {
        parkedBefore_[i] = parkedClocks_[i];
        parkedClocks_[i] = RunIdleClock(parkedClocks_[i], real, step);
    }
    // Those marked real-time are those switched on whose flag is set when
    // the walk reaches them (a flag changed by a callback is marked at once).
    walkingRealTime_ = true;
    walkAt_ = 0;
    systems_.ForEachMarked(kRealTime, [&](ParticleSystem& s) {
        walkAt_ = s.GetInstanceID();
        if (!s.useUnscaledTime || !s.isActiveAndEnabled()) return;
        // An idle system's steps would do nothing (nor call anything): its clock just runs, parked.
        if (s.Idle()) {
            s.realTimeAccumulator_ = RunIdleClock(s.realTimeAccumulator_, real, step);
            Park(&s);
            return;
        }
        s.realTimeAccumulator_ += real;
        int steps = 0;
        while (s.realTimeAccumulator_ + 1e-6f >= step && steps < kMaxRealTimeStepsPerFrame) {
            s.realTimeAccumulator_ -= step;
            ++steps;
            const auto life = s.LifeToken();
            s.Step(step, true);
            if (!life->alive || !s.isActiveAndEnabled()) return;
        }
        if (steps == kMaxRealTimeStepsPerFrame && s.realTimeAccumulator_ >= step) s.realTimeAccumulator_ = 0;
    });
    walkingRealTime_ = false;
}

}  // namespace engine
