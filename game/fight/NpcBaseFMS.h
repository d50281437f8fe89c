#pragma once
// Base of the computer family's state behaviours: the entry of BaseFMS, and a
// common exit that lets the decision engine change state on danger again.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/BehaviourFields.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Object.h"

class BaseController;

class NpcBaseFMS : public engine::StateMachineBehaviour {
public:
    NpcBaseFMS() = default;
    explicit NpcBaseFMS(const engine::BehaviourFields& fields);

    engine::Weak<BaseController> baseBehavior;  // bound on the first entry
    std::string animationClip;                  // skeletal animation the state plays
    bool loop = false;
    std::shared_ptr<engine::TrackEntry> trackEntry;  // the entry last started on track 0

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
