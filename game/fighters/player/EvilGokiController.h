#pragma once
// A projectile for the ultimate; the other skill teleports to its side of the
// opponent (own teleport sound) and strikes it with small explosions, each
// ending the invulnerability, then a final slash. Its charge end frees the
// opponent even in a hit reaction.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class EvilGokiController : public StrikeFighter<EvilGokiController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .hold = 0.2f, .zoom = 3, .wait = 0.7f},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .hold = 0.2f, .zoom = 1.6f, .wait = 0.7f,
                        .freeAtEnd = FreeAtEnd::Always, .effectOffAtEnd = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile,
                                                .key = "EvilGokiUltimate", .origin = Spot::UltimatePoint,
                                                .aim = Aim::FromOwn, .dmgIndex = 6};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 1.5f},
                                          .vulnerableAt = Vulnerable::Strike};
    // Skill3 and every DmgToTarget: the small explosion; no combo, sound or shake.
    static constexpr StrikeDef Strike{.effect = "EvilGokiAnotherSkillExplosion", .dmgIndex = 7,
                                      .factor = 1.0f / 14, .lock = true, .ignoreDef = true, .lockTime = 0.5f,
                                      .combo = false, .endsInvulnerability = true};
    static constexpr StrikeDef Push{.effect = "EvilGokiAnotherSkillFinalSlash", .dmgIndex = 7, .factor = 0.5f,
                                    .push = true, .lock = true, .ignoreDef = true, .lockTime = 1, .combo = false};

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
