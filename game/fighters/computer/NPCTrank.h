#pragma once
// The computer twin of TrankController: its rows with the teleport and the
// slashes on its own source and the held beam recorded as the live skill.
#include "game/fighters/player/TrankController.h"

class NPCTrank : public StrikeFighter<NPCTrank, NPCController> {
public:
    static constexpr FighterRows Rows = TrankController::Rows;
    static constexpr ReleaseDef UltimateRelease = TrankController::UltimateRelease;
    static constexpr ReleaseDef HeldBeam = [] {
        ReleaseDef r = TrankController::HeldBeam;
        r.record = true;
        return r;
    }();
    static constexpr TeleportDef Teleport = OnOwnSource(TrankController::Teleport);
    static constexpr StrikeDef Strike = OnOwnSource(TrankController::Strike);

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;

    static FighterClass Class();
};
