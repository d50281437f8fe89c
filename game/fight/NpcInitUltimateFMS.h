/*
 * Declares an entry that extends the one of NpcBaseFMS and an exit that replaces the inherited
 * one, so leaving this state does not call OutFlagState.
 */
#pragma once
// The computer's ultimate charge state (no common exit).
#include "game/fight/NpcBaseFMS.h"

class NpcInitUltimateFMS : public NpcBaseFMS {
public:
    NpcInitUltimateFMS() = default;
    explicit NpcInitUltimateFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
