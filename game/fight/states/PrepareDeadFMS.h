#pragma once
// The fall of a knocked-out fighter.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class PrepareDeadFMS : public HookStateFMS<BaseFMS, &BaseController::EnterPrepareDead> {
public:
    using HookStateFMS::HookStateFMS;
};
