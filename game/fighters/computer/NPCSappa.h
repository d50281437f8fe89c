#pragma once
// An ultimate left still on the player, and an other skill that dashes to
// the player, punches it away, freezes the fight a second time under its own
// cinematic and ends that freeze with a beam held 1 s.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NPCSappa : public KitFighter<NPCSappa, NPCController> {
public:
    // Both charges show the ultimate's effect turned to the facing; the other
    // skill's charge end hides it and leaves the player frozen for the punch.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .turn = EffectTurn::Facing},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .kame = true, .effect = ChargeEffect::Ultimate,
                        .turn = EffectTurn::Facing, .freeAtEnd = FreeAtEnd::Never, .effectOffAtEnd = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Stationary, .key = "SappaUltimate",
                                                .origin = Spot::Target, .aim = Aim::None, .dmgIndex = 6,
                                                .effectOff = EffectOff::Before};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .key = "SappaAnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .factor = 0.5f, .record = true,
                                             .hold = 1};
    static constexpr DashDef Dash{.end = {.rule = Landing::Facing, .d = 1}, .duration = 0.2f, .invulnerable = false,
                                  .sound = {}, .stop = TargetStop::None, .enableCollider = false,
                                  .slot = MoveSlot::OtherSkill, .fireChargeEffect = false};
    static constexpr StrikeDef Punch{.sound = {"punch", SoundWay::Own}, .shake = "ShakeKnock",
                                     .effect = "Andread21AtkEffect", .dmgIndex = 7, .factor = 0.5f, .push = true,
                                     .lock = true, .ignoreDef = true, .lockTime = 1};
    // The second freeze: time stopped until the beam (or the exit of a move
    // cut short), the camera held on the fighter with no timed end.
    static constexpr SlowMotionDef SecondFreeze{.scale = 0};
    static constexpr ChargeDef SecondCinematic{.easeIn = 0.2f, .hold = -1, .zoom = 2.5f};  // eased out

    void EnterOtherSkill() override { MoveKit::Dash(*this, Dash); }
    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;
    void DmgToTarget() { MoveKit::Strike(*this, Punch); }
    void Skill3Tuluc();

    static FighterClass Class();
};
