#pragma once
// The computer twin of RyjenController: an ultimate projectile from its
// charge effect, and an other skill that dashes beside the player, kicks it
// (locking, not knocking back) and bursts on it.
#include "game/fighters/player/RyjenController.h"

class NpcRyjenController : public KitFighter<NpcRyjenController, NPCController> {
public:
    static constexpr FighterRows Rows = RyjenController::Rows;
    static constexpr ReleaseDef UltimateRelease = RyjenController::UltimateRelease;
    static constexpr ReleaseDef OtherRelease = RyjenController::OtherRelease;
    static constexpr DashDef Dash = RyjenController::Dash;
    // The twin's kicks lock the player without knocking it back.
    static constexpr StrikeDef Kick = [] {
        StrikeDef s = RyjenController::Kick;
        s.knockBack = false;
        return s;
    }();

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override { MoveKit::Release(*this, OtherRelease); }
    void TeleEffect() { MoveKit::Dash(*this, Dash); }
    void DmgToTarget() { MoveKit::Strike(*this, Kick); }

    static FighterClass Class();
};
