#pragma once
// The computer's fighter of a base-move fighter template: no special move of
// its own, so the charge of a chosen special move ends at once, the release
// plays without an effect, and its end lets the decision engine choose again.
#include "game/fight/fighter/NPCController.h"

class BaseMoveNpc : public NPCController {
public:
    void EnterInitUltimate() override;
    void EnterInitOtherSkill() override;
    void ExitUltimate() override;
    void ExitOtherSkill() override;
};
