#pragma once
// The player's fighter of a base-move fighter template: no special move of
// its own, so the charge of a requested special move ends at once and the
// release plays without an effect.
#include "game/fight/fighter/PlayerController.h"

class BaseMovePlayer : public PlayerController {
public:
    void EnterInitUltimate() override;
    void EnterInitOtherSkill() override;
};
