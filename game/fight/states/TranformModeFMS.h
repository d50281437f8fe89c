#pragma once
// The transformation state (the transformation itself switches real time off).
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class TranformModeFMS : public TranformStateFMS<BaseFMS> {
public:
    using TranformStateFMS::TranformStateFMS;
};
