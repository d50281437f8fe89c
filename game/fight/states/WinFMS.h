/*
 * Declares a state that acts on entry only; BaseFMS handles the rest.
 */
#pragma once
// The win pose.
#include "game/fight/states/BaseFMS.h"

class WinFMS : public BaseFMS {
public:
    using BaseFMS::BaseFMS;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
