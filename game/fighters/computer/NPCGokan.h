#pragma once
// The computer twin of GokanController: its rows with every sound of its own
// on its own source and the finishing push passed as ignoring the guard.
#include "game/fighters/player/GokanController.h"

class NPCGokan : public StrikeFighter<NPCGokan, NPCController> {
public:
    static constexpr FighterRows Rows = GokanController::Rows;
    static constexpr ReleaseDef OtherRelease = GokanController::OtherRelease;
    static constexpr TeleportDef Teleport = [] {
        TeleportDef t = GokanController::Teleport;
        t.sound.way = SoundWay::Own;
        t.returnSound.way = SoundWay::Own;
        return t;
    }();
    static constexpr StrikeDef Strike = [] {
        StrikeDef s = GokanController::Strike;
        s.sound.way = SoundWay::Own;
        return s;
    }();
    static constexpr StrikeDef Push = [] {
        StrikeDef s = GokanController::Push;
        s.sound.way = SoundWay::Own;
        s.ignoreDef = true;
        return s;
    }();

    void Skill3() override;

    static FighterClass Class();
};
