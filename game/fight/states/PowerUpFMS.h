/*
 * Drives the charge: entry and update are overridden here, while the exit comes from HookStateFMS,
 * which runs the base exit and then ExitBuff.
 */
#pragma once
// The mana charge state.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class PowerUpFMS : public HookStateFMS<BaseFMS, nullptr, &BaseController::ExitBuff> {
public:
    using HookStateFMS::HookStateFMS;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
