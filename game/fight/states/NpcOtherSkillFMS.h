/*
 * Binds the other skill's start and end to the computer's state; both hooks are skipped without a
 * fighter.
 */
#pragma once
// The computer's other-skill release state.
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class NpcOtherSkillFMS : public HookStateFMS<NpcBaseFMS, &BaseController::EnterOtherSkill, &BaseController::ExitOtherSkill> {
public:
    using HookStateFMS::HookStateFMS;
};
