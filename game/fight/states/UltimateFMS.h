/*
 * Pairs the ultimate's start and end as hooks, each skipped without a fighter.
 */
#pragma once
// The ultimate's release state.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class UltimateFMS : public HookStateFMS<BaseFMS, &BaseController::EnterUltimate, &BaseController::ExitUltimate> {
public:
    using HookStateFMS::HookStateFMS;
};
