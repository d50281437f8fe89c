/*
 * Runs the transformation on NpcBaseFMS, whose entry is called but not its exit.
 */
#pragma once
// The computer's transformation state.
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class NpcTranformMode : public TranformStateFMS<NpcBaseFMS> {
public:
    using TranformStateFMS::TranformStateFMS;
};
