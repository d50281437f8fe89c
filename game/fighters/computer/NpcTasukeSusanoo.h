#pragma once
// The computer twin of TasukeSusanooController, with its rows: a shuriken
// shot, an ultimate projectile from the ultimate's charge point, and an
// other skill that vanishes beside the frozen player and slashes it away.
#include "game/fighters/player/TasukeSusanooController.h"

class NpcTasukeSusanoo : public TeleportFighter<NpcTasukeSusanoo, NPCController> {
public:
    static constexpr FighterRows Rows = TasukeSusanooController::Rows;
    static constexpr ReleaseDef UltimateRelease = TasukeSusanooController::UltimateRelease;
    static constexpr TeleportDef Teleport = TasukeSusanooController::Teleport;
    static constexpr StrikeDef Slash = TasukeSusanooController::Slash;

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override { MoveKit::Strike(*this, Slash); }

    static FighterClass Class();
};
