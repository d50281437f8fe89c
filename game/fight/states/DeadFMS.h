#pragma once
// The death state: `timeDead` seconds after entry the camera moves to the
// computer's fighter, the winner.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/states/SideStateFMS.h"

class DeadFMS : public DeadStateFMS<BaseFMS, NPCController> {
public:
    using DeadStateFMS::DeadStateFMS;
};
