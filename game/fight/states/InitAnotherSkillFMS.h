#pragma once
// The other skill's charge state (skeleton on real time).
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class InitAnotherSkillFMS : public ChargeStateFMS<BaseFMS, &BaseController::EnterInitOtherSkill, &BaseController::ExitInitOtherSkill> {
public:
    using ChargeStateFMS::ChargeStateFMS;
};
