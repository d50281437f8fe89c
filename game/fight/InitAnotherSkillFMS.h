#pragma once
// The other skill's charge state (skeleton on real time).
#include "game/fight/BaseFMS.h"
#include "game/fight/SideStateFMS.h"

class InitAnotherSkillFMS : public ChargeStateFMS<BaseFMS, &BaseController::EnterInitOtherSkill, &BaseController::ExitInitOtherSkill> {
public:
    using ChargeStateFMS::ChargeStateFMS;
};
