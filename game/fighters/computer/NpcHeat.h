#pragma once
// The computer twin of HeatController: an ultimate that teleports near the
// player and fires a projectile, and a beam that leaves the player frozen
// until its hit reaction ends.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class NpcHeat : public TeleportFighter<NpcHeat, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
        .otherCharge = {
            .slot = MoveSlot::OtherSkill, .easeIn = 0.7f, .hold = 0.3f, .zoom = 1.5f, .kame = true, .freeAtEnd = FreeAtEnd::Never}};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::NearSide, .d = 4},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr ReleaseDef UltimateRelease{.key = "HeatUltimate", .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .key = "HeatSkill3", .origin = Spot::OtherPoint, .dmgIndex = 7,
                                             .record = true};

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
