#pragma once
// The computer's transformation state under its second name: the same work
// as NpcTranformMode.
#include "game/fight/states/NpcTranformMode.h"

class NPCTranformModeFMS : public NpcTranformMode {
public:
    using NpcTranformMode::NpcTranformMode;
};
