#pragma once
// The ultimate's charge state (skeleton on real time).
#include "game/fight/BaseFMS.h"
#include "game/fight/SideStateFMS.h"

class InitUltimateFMS : public ChargeStateFMS<BaseFMS, &BaseController::EnterInitUltimate, &BaseController::ExitInitUltimate> {
public:
    using ChargeStateFMS::ChargeStateFMS;
};
