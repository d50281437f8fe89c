#pragma once
// A projectile for the ultimate from a charge effect turned toward the
// opponent; the other skill teleports silently to its side of the opponent,
// stops it, kicks it and ends with a pushing kick that ends the
// invulnerability. No Skill3: the strikes are the whole release.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class RilinController : public StrikeFighter<RilinController, PlayerController> {
public:
    // The other skill's charge leaves the opponent frozen, and the teleport
    // does not refreeze it: the exit frees it unless it is being hit.
    static constexpr bool FreesOpponentAtExit = true;
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .turn = EffectTurn::TowardTarget},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .turn = EffectTurn::Facing, .freeAtEnd = FreeAtEnd::Never,
                        .effectOffAtEnd = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .key = "RilinUltimate",
                                                .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .effectOff = EffectOff::Before};
    static constexpr TeleportDef Teleport{.sound = {},
                                          .freezeTarget = false,
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 0.5f},
                                          .stopAtLanding = true,
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Strike{.effect = "RilinKick", .effectAfterHit = true, .factor = 1.0f / 12,
                                      .lock = true, .lockTime = 1};
    static constexpr StrikeDef Push{.effect = "RilinKick", .factor = 1.0f / 12, .push = true, .lock = true,
                                    .lockTime = 1, .endsInvulnerability = true};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }

    static FighterClass Class();
};
