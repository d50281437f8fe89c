#pragma once
// The computer twin of Andread18Controller: an ultimate whose charge effect
// is itself the projectile, and an other skill that teleports above the
// player, charges again up there and sets an explosion down on it.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class NpcAndread18 : public TeleportFighter<NpcAndread18, NPCController> {
public:
    // The other skill's charge plays no power-up sound and keeps the player
    // frozen into the teleport.
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f,
                                                         .effect = ChargeEffect::None},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill,
                                                      .zoom = 1.5f,
                                                      .wait = 0.7f,
                                                      .effect = ChargeEffect::None,
                                                      .freeAtEnd = FreeAtEnd::Never,
                                                      .baseHook = false}};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Offset, .d = 0, .h = 2},
                                          .vulnerableAt = Vulnerable::Event};
    // Placed on the player and sent on along the line from the charge point.
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "Andread18AnotherSkillExplosion",
                                             .origin = Spot::Target, .aim = Aim::FromPoint, .dmgIndex = 7};
    static constexpr int UltimateIndex = 6;

    void ExitOtherSkill() override;
    void Skill2() override;
    void Skill3() override;

    // Animation events of the other skill.
    void Skill3TuLuc();

    static FighterClass Class();
};
