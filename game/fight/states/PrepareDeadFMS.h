#pragma once
// The fall of a knocked-out fighter.
#include "game/fight/states/BaseFMS.h"

class PrepareDeadFMS : public BaseFMS {
public:
    PrepareDeadFMS() = default;
    explicit PrepareDeadFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
