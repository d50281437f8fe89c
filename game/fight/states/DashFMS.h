/*
 * Gives HookStateFMS the fighter's dash hooks as template arguments and inherits its constructors.
 */
#pragma once
// The dash state.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class DashFMS : public HookStateFMS<BaseFMS, &BaseController::EnterDash, &BaseController::ExitDash> {
public:
    using HookStateFMS::HookStateFMS;
};
