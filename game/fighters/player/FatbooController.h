/*
 * Describes the fighter almost wholly as constant tables, which short handlers pass to MoveKit
 * unchanged. The ultimate has no Skill2 override here; it advances through TeleEffect, DmgToTarget
 * and DmgToTargetPush as the animation raises them. The handlers keep no state between them, so
 * the order and number of hits rest on those events. The other skill runs through Skill3 instead.
 */
#pragma once
// A ki-blast shot; an ultimate charged without stopping time (the opponent's
// control frozen) whose release dashes to two units short of the opponent,
// strikes it and finishes with a push; an other skill shown with the
// ultimate's charge effect, whose release gives time back before a held
// projectile. The ultimate's charge effect stays on after the other skill.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class FatbooController : public KitFighter<FatbooController, PlayerController> {
public:
    // Fields left out keep ChargeDef's defaults, so a change of default reaches the other skill's
    // row first. Designated initializers must follow the order in which the struct declares its
    // fields.
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate,
                                                         .zoom = 2.5f,
                                                         .wait = 0.7f,
                                                         .fade = 1,
                                                         .freezeTime = false,
                                                         .freezeSelf = false,
                                                         .lockSelf = false,
                                                         .effect = ChargeEffect::None},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill,
                                                      .zoom = 2.5f,
                                                      .effect = ChargeEffect::Ultimate}};
    // The dash neither grants invulnerability nor plays a sound, and it is told to leave the
    // collider and the charge effect alone.
    static constexpr DashDef Dash{.end = {.rule = Landing::NearSide, .d = 2},
                                  .duration = 0.3f,
                                  .invulnerable = false,
                                  .sound = {},
                                  .stop = TargetStop::TargetVelocity,
                                  .enableCollider = false,
                                  .fireChargeEffect = false};
    // Each event deals a tenth of the damage at index 6. Five strikes and one push would add up to
    // 5 x 0.1 + 0.5 = 1, so adding or removing an event changes the ultimate's total.
    static constexpr StrikeDef Strike{.sound = {"punch", SoundWay::Manager},
                                      .shake = "ShakeHit",
                                      .effect = "FatBooUltimateHit",
                                      .dmgIndex = 6,
                                      .factor = 0.1f,
                                      .lock = true,
                                      .ignoreDef = true,
                                      .lockTime = 1};
    // The finisher reads the same damage index as Strike with five times its factor, so
    // rebalancing one without the other shifts the split between series and finish.
    static constexpr StrikeDef Push{.sound = {"hardPunch", SoundWay::Own},
                                    .shake = "ShakeKnock",
                                    .effect = "FatBooUltimateFinal",
                                    .effectAfterHit = true,
                                    .dmgIndex = 6,
                                    .factor = 0.5f,
                                    .push = true,
                                    .lock = true,
                                    .ignoreDef = true,
                                    .lockTime = 1};
    // Damage comes from index 7, apart from the ultimate's 6, so the two moves can be tuned
    // separately.
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                             .key = "FatBooAnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .record = true, .hold = 1};

    void TeleEffect() { MoveKit::Dash(*this, Dash); }
    void DmgToTarget() { MoveKit::Strike(*this, Strike); }
    void DmgToTargetPush() { MoveKit::Strike(*this, Push); }
    void Skill3() override {
        // Must come before the release: this charge does not turn freezeTime off as the ultimate's
        // does, and the projectile should start with time running again.
        MoveKit::GiveTimeBack(*this);
        MoveKit::Release(*this, OtherRelease);
    }

    static FighterClass Class();
};
