#pragma once
// The computer twin of FatbooController: an ultimate whose charge does not
// stop the fight (a dash beside the player ends it early; punches and a
// pushing finish follow), an other skill whose projectile is held 1 s. Its
// exits leave the move's integer.
#include "game/fighters/player/FatbooController.h"

class NPCFatBoo : public KitFighter<NPCFatBoo, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = FatbooController::Rows.ultimateCharge,
                                      .otherCharge = FatbooController::Rows.otherCharge,
                                      .exitKeepsIntegers = true};
    // The twin's dash ends beside the player by its facing, and moves the
    // charge on when it completes.
    static constexpr DashDef Dash = [] {
        DashDef d = FatbooController::Dash;
        d.end = {.rule = Landing::Facing, .d = 1};
        d.endsMove = true;
        return d;
    }();
    static constexpr StrikeDef Punch = FatbooController::Strike;
    static constexpr StrikeDef Finish = FatbooController::Push;
    static constexpr ReleaseDef OtherRelease = FatbooController::OtherRelease;

    void Skill3() override { MoveKit::Release(*this, OtherRelease); }
    void TeleEffect() { MoveKit::Dash(*this, Dash); }
    void DmgToTarget() { MoveKit::Strike(*this, Punch); }
    void DmgToTargetPush() { MoveKit::Strike(*this, Finish); }

    static FighterClass Class();
};
