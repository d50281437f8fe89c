#pragma once
// The computer's ultimate charge state (skeleton on real time).
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class NpcInitUltimateFMS : public ChargeStateFMS<NpcBaseFMS, &BaseController::EnterInitUltimate, &BaseController::ExitInitUltimate> {
public:
    using ChargeStateFMS::ChargeStateFMS;
};
