#pragma once
// An ultimate projectile from its charge effect, and an other skill that
// vanishes beside the player, slashes it and ends with a beam held 1 s that
// makes the fighter hittable again.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class NPCTrank : public TeleportFighter<NPCTrank, NPCController> {
public:
    // The other skill's charge (0.3 s) leaves the player frozen for the slashes.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .wait = 0.3f, .fade = 0.5f, .kame = true,
                        .freeAtEnd = FreeAtEnd::Never}};
    static constexpr ReleaseDef UltimateRelease{.key = "TrankUltimate", .aim = Aim::FromOwn, .dmgIndex = 6};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .key = "TrankAnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .factor = 0.125f, .record = true,
                                             .hold = 1};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .freezeTarget = false,
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 1},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Slash{.sound = {"slash", SoundWay::Own}, .effect = "TrankSlash",
                                     .effectAfterHit = true, .dmgIndex = 7, .factor = 0.125f, .lock = true,
                                     .lockTime = 1};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;
    void DmgToTarget() { MoveKit::Strike(*this, Slash); }

    static FighterClass Class();
};
