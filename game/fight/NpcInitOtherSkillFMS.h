#pragma once
// The computer's other-skill charge state (skeleton on real time).
#include "game/fight/NpcBaseFMS.h"
#include "game/fight/SideStateFMS.h"

class NpcInitOtherSkillFMS : public ChargeStateFMS<NpcBaseFMS, &BaseController::EnterInitOtherSkill, &BaseController::ExitInitOtherSkill> {
public:
    using ChargeStateFMS::ChargeStateFMS;
};
