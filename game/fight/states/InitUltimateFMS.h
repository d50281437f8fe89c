#pragma once
// The ultimate's charge state (skeleton on real time).
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class InitUltimateFMS : public ChargeStateFMS<BaseFMS, &BaseController::EnterInitUltimate, &BaseController::ExitInitUltimate> {
public:
    using ChargeStateFMS::ChargeStateFMS;
};
