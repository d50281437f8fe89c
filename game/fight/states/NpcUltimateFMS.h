/*
 * Ties the ultimate's start and end to the computer's state; without a fighter neither hook runs.
 */
#pragma once
// The computer's ultimate release state.
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class NpcUltimateFMS : public HookStateFMS<NpcBaseFMS, &BaseController::EnterUltimate, &BaseController::ExitUltimate> {
public:
    using HookStateFMS::HookStateFMS;
};
