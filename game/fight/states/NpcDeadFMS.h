#pragma once
// The computer's death state: `timeDead` seconds after entry the camera
// moves to the player's fighter, the winner.
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/states/SideStateFMS.h"

class NpcDeadFMS : public DeadStateFMS<NpcBaseFMS, PlayerController> {
public:
    using DeadStateFMS::DeadStateFMS;
};
