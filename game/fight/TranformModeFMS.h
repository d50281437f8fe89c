#pragma once
// The transformation state (the transformation itself switches real time off).
#include "game/fight/BaseFMS.h"
#include "game/fight/SideStateFMS.h"

class TranformModeFMS : public TranformStateFMS<BaseFMS> {
public:
    using TranformStateFMS::TranformStateFMS;
};
