#pragma once
// The computer twin of GokanController: its rows with every sound of its own
// on its own source and the finishing push passed as ignoring the guard.
#include "game/fighters/player/GokanController.h"

class NPCGokan : public StrikeFighter<NPCGokan, NPCController> {
public:
    static constexpr FighterRows Rows = GokanController::Rows;
    static constexpr ReleaseDef OtherRelease = GokanController::OtherRelease;
    static constexpr TeleportDef Teleport = OnOwnSource(GokanController::Teleport);
    static constexpr StrikeDef Strike = OnOwnSource(GokanController::Strike);
    static constexpr StrikeDef Push = [] {
        StrikeDef s = OnOwnSource(GokanController::Push);
        s.ignoreDef = true;
        return s;
    }();

    void Skill3() override { GokanController::LeaveAtFeet(*this); }

    static FighterClass Class();
};
