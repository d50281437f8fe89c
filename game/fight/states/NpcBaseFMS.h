#pragma once
// Base of the computer family's state behaviours: the entry of BaseFMS, and a
// common exit that lets the decision engine change state on danger again.
#include "game/fight/states/BaseFMS.h"

class NpcBaseFMS : public BaseFMS {
public:
    using BaseFMS::BaseFMS;

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
