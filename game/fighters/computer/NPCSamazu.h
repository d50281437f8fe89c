#pragma once
// The computer twin of SamazuController: an ultimate projectile aimed from
// its charge effect, and an other skill that strikes the player four times
// under a lightning on a growing interval, each strike landing only while
// the lightning is shown.
#include "game/fighters/player/SamazuController.h"

class NPCSamazu : public KitFighter<NPCSamazu, NPCController> {
public:
    static constexpr FighterRows Rows = SamazuController::Rows;
    static constexpr ReleaseDef UltimateRelease = SamazuController::UltimateRelease;

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;

    static FighterClass Class();
};
