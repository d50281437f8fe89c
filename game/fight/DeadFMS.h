#pragma once
// The death state: `timeDead` seconds after entry the camera moves to the
// computer's fighter, the winner.
#include "game/fight/BaseFMS.h"
#include "game/fight/NPCController.h"
#include "game/fight/SideStateFMS.h"

class DeadFMS : public DeadStateFMS<BaseFMS, NPCController> {
public:
    using DeadStateFMS::DeadStateFMS;
};
