#pragma once
// Steps every active, enabled particle system in creation order: scaled ones
// once per fixed step, in the physics phase after the physics world
// (kPhysicsHookOrder); real-time ones in fixed steps of real time in the
// animation phase, after animators and skeletons. Holds the collision source.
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

    void Add(ParticleSystem* s) { systems_.Add(s); }
    void Remove(ParticleSystem* s) { systems_.Remove(s); }
    size_t count() const { return systems_.size(); }

    void FixedStep();
    void FrameUpdate();

private:
    Runtime& runtime_;
    Runtime::HookId physicsHook_ = 0;
    Runtime::HookId frameHook_ = 0;
    ParticleCollisionSource* source_ = nullptr;
    OrderedComponentList<ParticleSystem> systems_;
};

}  // namespace engine
