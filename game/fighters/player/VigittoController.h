#pragma once
// The ultimate teleports to its side of the opponent and launches a
// projectile from the opponent's own position, away from the fighter; the
// other skill swings a sword (the other skill's charge effect, whose first
// child is armed in place) with its hit box on until the release ends. Both
// charges show the ultimate's charge effect, turned to the facing.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class VigittoController : public TeleportFighter<VigittoController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .turn = EffectTurn::Facing, .effectOffAtEnd = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .effect = ChargeEffect::Ultimate,
                        .turn = EffectTurn::Facing, .effectOffAtEnd = true}};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 0.5f},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .key = "VigittoUltimate",
                                                .origin = Spot::Target, .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .effectOff = EffectOff::Keep};
    // The sword keeps its place on the fighter: no aim, velocity and facing left alone.
    static constexpr ReleaseDef Sword{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Stationary,
                                      .aim = Aim::None, .dmgIndex = 7, .effectOff = EffectOff::Keep,
                                      .rotate = false};
    static constexpr const char* SwordCollider = "colliderSword";

    void ExitInitOtherSkill() override;
    void ExitOtherSkill() override;
    void Skill3() override { Swing(*this); }
    void DmgToTargetPush() { PointBlank(*this); }

    // The moves' steps, shared with the computer twin: the sword's swing and
    // its putting away at the exit, the point-blank release that ends the
    // teleport's invulnerability.
    static void Swing(BaseController& f);
    static void PutSwordAway(BaseController& f);
    static void PointBlank(BaseController& f);

    static FighterClass Class();
};
