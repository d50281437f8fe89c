/*
 * Builds the twin at compile time from copies of the player fighter's definitions, replacing just
 * their sounds, so a change to the other values in RilinController reaches it too.
 */
#pragma once
// The computer twin of RilinController: its rows with a teleport and kicks
// that sound on its own source.
#include "game/fighters/player/RilinController.h"

class NPCRilin : public StrikeFighter<NPCRilin, NPCController> {
public:
    static constexpr FighterRows Rows = RilinController::Rows;
    static constexpr ReleaseDef UltimateRelease = RilinController::UltimateRelease;
    // Both sounds are replaced whole, name and source, so a sound renamed in RilinController does
    // not carry over.
    static constexpr TeleportDef Teleport = [] {
        TeleportDef t = RilinController::Teleport;
        t.sound = {"teleport", SoundWay::Own};
        t.returnSound = {"teleport", SoundWay::Own};
        return t;
    }();
    static constexpr StrikeDef Strike = [] {
        StrikeDef s = RilinController::Strike;
        s.sound = {"punch", SoundWay::Own};
        return s;
    }();
    // Separate from Strike because it starts from the player's Push and sounds as hardPunch, not
    // punch.
    static constexpr StrikeDef Push = [] {
        StrikeDef s = RilinController::Push;
        s.sound = {"hardPunch", SoundWay::Own};
        return s;
    }();

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }

    static FighterClass Class();
};
