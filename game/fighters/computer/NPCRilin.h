#pragma once
// An ultimate projectile from a charge effect turned toward the player, and
// an other skill that vanishes beside the player, kicks it and ends with a
// pushing kick that makes the fighter hittable again.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class NPCRilin : public StrikeFighter<NPCRilin, NPCController> {
public:
    // The other skill's charge end hides its effect and leaves the player
    // frozen for the kicks.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .turn = EffectTurn::Target},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .turn = EffectTurn::Facing,
                        .freeAtEnd = FreeAtEnd::Never, .effectOffAtEnd = true}};
    static constexpr ReleaseDef UltimateRelease{.key = "RilinUltimate", .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .effectOff = EffectOff::Before};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .freezeTarget = false,
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 0.5f},
                                          .stopAtLanding = true,
                                          .vulnerableAt = Vulnerable::Strike};
    static constexpr StrikeDef Strike{.sound = {"punch", SoundWay::Own}, .effect = "RilinKick",
                                      .effectAfterHit = true, .dmgIndex = 7, .factor = 1.0f / 12, .lock = true,
                                      .lockTime = 1};
    static constexpr StrikeDef Push{.sound = {"hardPunch", SoundWay::Own}, .effect = "RilinKick", .dmgIndex = 7,
                                    .factor = 1.0f / 12, .push = true, .lock = true, .lockTime = 1,
                                    .endsInvulnerability = true};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }

    static FighterClass Class();
};
