#pragma once
// Steps every active, enabled particle system in creation order: scaled ones
// once per fixed step, in the physics phase after the physics world
// (kPhysicsHookOrder); real-time ones in fixed steps of real time in the
// animation phase, after animators and skeletons. Holds the collision source.
//
// Pools keep many systems switched off, and many on are idle (paused, or
// stopped with no particles left): a fixed step visits only the systems
// marked busy, a frame only those marked real-time (switched on with
// useUnscaledTime; they keep their real-time clock while idle). The systems
// keep their marks (see ParticleSystem): a system that is switched on, and
// not idle, is marked busy; a step that finds one idle takes the mark off.
// The walks still test every system they visit as before, so a system
// switched on or off (or to or from real time) by a callback during a walk
// is stepped, or not, exactly as if every system were visited.
//
// Parked clocks: a real-time system the frame's walk finds idle leaves the
// walk, and its real-time clock runs on in a dense list (the same float
// steps the walk would make). Every call that may give it work, switch it,
// change its flag or restart its clock (see ParticleSystem) takes it back
// first, with its clock as the walk would have left it by then: ticked for
// this frame once the walk has passed its place, not yet ticked before.
#include <cstdint>
#include <vector>

#include "engine/animation/OrderedComponentList.h"
#include "engine/animation/ParticleCollisionSource.h"
#include "engine/core/Runtime.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation : public System {
public:
    static constexpr int kPhysicsHookOrder = 100;
    static constexpr int kFrameHookOrder = 20;
    // Real-time steps one frame may take; a longer frame drops the rest.
    static constexpr int kMaxRealTimeStepsPerFrame = 10;

    explicit ParticleSimulation(Runtime& runtime);
    ~ParticleSimulation() override;

    // Not owned; null removes it.
    void SetCollisionSource(ParticleCollisionSource* source) { source_ = source; }
    ParticleCollisionSource* collisionSource() const { return source_; }

    void Add(ParticleSystem* s);
    void Remove(ParticleSystem* s);
    // Marks: a system switched on (OnEnable ran, OnDisable not since) is also
    // busy, and real-time while its useUnscaledTime is set; switched off it
    // is none of them. Busy: it may have work in a step.
    void NoteSwitchedOn(ParticleSystem* s, bool on);
    void NoteBusy(ParticleSystem* s, bool busy);
    void NoteRealTime(ParticleSystem* s);  // its useUnscaledTime changed
    // Back into the walk, if parked (before anything reads or writes its clock).
    void Unpark(ParticleSystem* s);
    size_t count() const { return systems_.size(); }

    void FixedStep();
    void FrameUpdate();

private:
    Runtime& runtime_;
    Runtime::HookId physicsHook_ = 0;
    Runtime::HookId frameHook_ = 0;
    ParticleCollisionSource* source_ = nullptr;
    enum Marks { kSwitchedOn, kBusy, kRealTime, kMarks };
    static constexpr uint8_t kSwitchedOnBit = 1 << kSwitchedOn, kBusyBit = 1 << kBusy, kRealTimeBit = 1 << kRealTime;
    // Gives s these marks. Each system holds a copy of its marks
    // (ParticleSystem::marks_), so a call that changes nothing (a switched-on
    // system played, hundreds a second in a fight) costs no look-up.
    void Mark(ParticleSystem* s, uint8_t marks);
    void Park(ParticleSystem* s);
    void TakeBack(ParticleSystem* s);
    OrderedComponentList<ParticleSystem, kMarks> systems_;
    // The parked systems (in any order) and their clocks: now, and before
    // this frame's tick (what a walk that has not reached one takes back).
    std::vector<ParticleSystem*> parked_;
    std::vector<float> parkedClocks_, parkedBefore_;
    bool walkingRealTime_ = false;
    uint64_t walkAt_ = 0;  // instance id of the system the real-time walk is at
};

}  // namespace engine
