#pragma once
// Base of the player family's state behaviours: on entering a state it binds
// the fighter on first use and plays the state's skeletal clip on track 0.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/BehaviourFields.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Object.h"

class BaseController;

class BaseFMS : public engine::StateMachineBehaviour {
public:
    BaseFMS() = default;
    explicit BaseFMS(const engine::BehaviourFields& fields);

    engine::Weak<BaseController> baseBehavior;  // bound on the first entry
    std::string animationClip;                  // skeletal animation the state plays
    bool loop = false;
    std::shared_ptr<engine::TrackEntry> trackEntry;  // the entry last started on track 0

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
