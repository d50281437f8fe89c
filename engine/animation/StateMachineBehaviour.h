#pragma once
// A behaviour attached to an animator state. Every animator has its own
// instances, created by name through StateBehaviourRegistry with the state's
// fields. Callbacks run in the animator's update: exits of the old state
// before enters of the new one, then the per-frame callback of the current state.
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

}  // namespace engine
