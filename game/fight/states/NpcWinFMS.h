/*
 * Declares a state that acts on entry only; updates and exit stay NpcBaseFMS's.
 */
#pragma once
// The computer's win pose.
#include "game/fight/states/NpcBaseFMS.h"

class NpcWinFMS : public NpcBaseFMS {
public:
    using NpcBaseFMS::NpcBaseFMS;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
