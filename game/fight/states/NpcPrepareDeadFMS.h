/*
 * Starts the computer's fall on entry; leaving runs only NpcBaseFMS's exit.
 */
#pragma once
// The computer's fall.
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class NpcPrepareDeadFMS : public HookStateFMS<NpcBaseFMS, &BaseController::EnterPrepareDead> {
public:
    using HookStateFMS::HookStateFMS;
};
