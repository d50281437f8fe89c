#pragma once
// An ultimate that vanishes beside the frozen player and fires point-blank,
// and an other skill that sweeps a sword where the fighter stands (its
// charge shows the ultimate's effect and plays the sweep's sound at its end).
#include "engine/physics/Collider2D.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class NpcVigitto : public TeleportFighter<NpcVigitto, NPCController> {
public:
    // Both charge ends hide the ultimate's effect.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .turn = EffectTurn::Facing,
                           .effectOffAtEnd = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.7f, .hold = 1, .zoom = 0.9f,
                        .effect = ChargeEffect::Ultimate, .turn = EffectTurn::Facing, .effectOffAtEnd = true}};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 0.5f},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr ReleaseDef UltimateRelease{.key = "VigittoUltimate", .origin = Spot::Target, .aim = Aim::FromOwn,
                                                .dmgIndex = 6, .effectOff = EffectOff::Keep};
    // The sword the other skill's effect carries (its first child), fired in place.
    static constexpr ReleaseDef Sweep{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Stationary, .dmgIndex = 7,
                                      .rotate = false};
    static constexpr const char* SwordPart = "colliderSword";

    void ExitInitOtherSkill() override;
    void ExitOtherSkill() override;
    void Skill3() override;
    void DmgToTargetPush();

    static FighterClass Class();

private:
    engine::Collider2D* Sword();
};
