/*
 * Binds the shared transformation state template to the computer's base state.
 */
#pragma once
// The computer's transformation state.
#include "game/fight/NpcBaseFMS.h"
#include "game/fight/SideStateFMS.h"

class NpcTranformMode : public TranformStateFMS<NpcBaseFMS> {
public:
    using TranformStateFMS::TranformStateFMS;
};
