#pragma once
// The computer's other-skill charge state (skeleton on real time).
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class NpcInitOtherSkillFMS : public ChargeStateFMS<NpcBaseFMS, &BaseController::EnterInitOtherSkill, &BaseController::ExitInitOtherSkill> {
public:
    using ChargeStateFMS::ChargeStateFMS;
};
