/*
 * Adds the dash hooks to NpcBaseFMS through HookStateFMS and inherits its constructors.
 */
#pragma once
// The computer's dash state.
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class NpcDashFMS : public HookStateFMS<NpcBaseFMS, &BaseController::EnterDash, &BaseController::ExitDash> {
public:
    using HookStateFMS::HookStateFMS;
};
