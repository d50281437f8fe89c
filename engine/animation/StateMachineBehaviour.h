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
    // Called every update. Left as it is here, its first call marks the
    // behaviour and the animator calls it no more (most states have no
    // per-frame work); an override must not call this version. The info is
    // the animator's own record of the state: it lasts as the behaviour does.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) { updateKeptEmpty_ = true; }
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}

    bool updateKeptEmpty() const { return updateKeptEmpty_; }

private:
    bool updateKeptEmpty_ = false;
};

}  // namespace engine
