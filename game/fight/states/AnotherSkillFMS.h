/*
 * Passes the fighter's other-skill hooks to HookStateFMS as template arguments and inherits its
 * constructors.
 */
#pragma once
// The other skill's release state.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class AnotherSkillFMS : public HookStateFMS<BaseFMS, &BaseController::EnterOtherSkill, &BaseController::ExitOtherSkill> {
public:
    using HookStateFMS::HookStateFMS;
};
