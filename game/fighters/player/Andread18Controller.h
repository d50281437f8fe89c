#pragma once
// A ki-blast shot, an ultimate whose charge effect is itself the projectile
// (armed in place, on the fighter), and an other skill that vanishes, lands
// just above the opponent, charges again up there (Skill3Tuluc, the
// cinematic let out of the stage's bounds) and sets an explosion down on it.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class Andread18Controller : public TeleportFighter<Andread18Controller, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    // The other skill's charge plays no power-up sound (Skill3Tuluc does)
    // and keeps the opponent frozen into the vanish.
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .effect = ChargeEffect::None},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill,
                                                      .zoom = 1.5f,
                                                      .wait = 0.7f,
                                                      .effect = ChargeEffect::None,
                                                      .freeAtEnd = FreeAtEnd::Never,
                                                      .baseHook = false}};
    static constexpr TeleportDef Teleport{.realtimeWait = false,
                                          .landing = {.rule = Landing::Offset, .d = -0.1f, .h = 1},
                                          .vulnerableAt = Vulnerable::Event};
    // The charge effect (a projectile part) armed where it is.
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Stationary};
    // Placed on the opponent, aimed along the line from the charge effect.
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "Andread18AnotherSkillExplosion",
                                             .origin = Spot::Target, .aim = Aim::FromPoint, .dmgIndex = 7};

    void ExitOtherSkill() override;
    void Skill2() override;
    void Skill3() override;
    void Skill3Tuluc();

    static FighterClass Class();
};
