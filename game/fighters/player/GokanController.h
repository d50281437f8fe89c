#pragma once
// The ultimate teleports to its side of the opponent, stops it and strikes
// it, ending with a push; the other skill (with the control-lock overlay)
// leaves a still projectile at its own feet. Both charge effects are turned
// to the facing.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class GokanController : public StrikeFighter<GokanController, PlayerController> {
public:
    // The ultimate's charge end leaves the opponent frozen for the strikes;
    // the release's exit frees it.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .turn = EffectTurn::Facing,
                           .freeAtEnd = FreeAtEnd::Never, .effectOffAtEnd = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f, .fade = -1, .turn = EffectTurn::Facing,
                        .lockOverlay = true}};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Stationary,
                                             .key = "GokanAnotherSkill", .origin = Spot::Own, .aim = Aim::None,
                                             .dmgIndex = 7, .effectOff = EffectOff::Before};
    static constexpr TeleportDef Teleport{.freezeTarget = false,
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 0.5f},
                                          .stopAtLanding = true,
                                          .vulnerableAt = Vulnerable::Strike};
    static constexpr StrikeDef Strike{.sound = {"hardPunch", SoundWay::Manager}, .effect = "FatBooUltimateHit",
                                      .effectAfterHit = true, .dmgIndex = 6, .factor = 1.0f / 3, .lock = true,
                                      .lockTime = 1};
    static constexpr StrikeDef Push{.sound = {"hardPunch", SoundWay::Manager},
                                    .effect = "GokanAnotherSkillExplosion",
                                    .effectAfterHit = true,
                                    .dmgIndex = 6,
                                    .factor = 1.0f / 3,
                                    .push = true,
                                    .lock = true,
                                    .lockTime = 1,
                                    .endsInvulnerability = true};

    void ExitUltimate() override;
    void ExitOtherSkill() override;
    void Skill3() override { LeaveAtFeet(*this); }
    // The other skill's still projectile at the fighter's feet, hittable
    // again; its computer twin's too.
    static void LeaveAtFeet(BaseController& f);

    static FighterClass Class();
};
