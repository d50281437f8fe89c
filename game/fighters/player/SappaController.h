#pragma once
// A ki-blast shot; an ultimate projectile standing on the opponent's saved
// position; an other skill shown with the ultimate's charge effect that
// leaves the opponent frozen, dashes beside it as its release state begins,
// pushes it, stops time again for a second cinematic (Skill3Tuluc) and
// gives it back with a held beam (Skill3). The release's exit undoes a
// second freeze that Skill3 never ended, clears the cinematic and frees an
// opponent left frozen.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class SappaController : public KitFighter<SappaController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .easeIn = 0.7f, .hold = 1, .turn = EffectTurn::Facing},
        .otherCharge = {.slot = MoveSlot::OtherSkill,
                        .zoom = 2.5f,
                        .kame = true,
                        .effect = ChargeEffect::Ultimate,
                        .turn = EffectTurn::Facing,
                        .freeAtEnd = FreeAtEnd::Never,
                        .effectOffAtEnd = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Stationary,
                                                .key = "SappaUltimate", .origin = Spot::Target, .aim = Aim::None,
                                                .dmgIndex = 6, .effectOff = EffectOff::Before};
    static constexpr DashDef Dash{.end = {.rule = Landing::Facing, .d = 1},
                                  .duration = 0.2f,
                                  .invulnerable = false,
                                  .sound = {},
                                  .stop = TargetStop::None,
                                  .enableCollider = false,
                                  .slot = MoveSlot::OtherSkill,
                                  .fireChargeEffect = false};
    static constexpr StrikeDef Strike{.sound = {"punch", SoundWay::Manager},
                                      .shake = "ShakeKnock",
                                      .effect = "Andread21AtkEffect",
                                      .dmgIndex = 7,
                                      .factor = 0.5f,
                                      .push = true,
                                      .lock = true,
                                      .ignoreDef = true,
                                      .lockTime = 1};
    // The second cinematic: ease-in, hold with no timed end, zoom, overlay fade.
    static constexpr float SecondEaseIn = 0.2f, SecondHold = -1, SecondZoom = 2.5f, SecondFade = 1;
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .key = "SappaAnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .factor = 0.5f, .record = true,
                                             .hold = 1};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void EnterOtherSkill() override { MoveKit::Dash(*this, Dash); }
    void DmgToTarget() { MoveKit::Strike(*this, Strike); }
    void Skill3Tuluc();
    void Skill3() override;
    void ExitOtherSkill() override;

    static FighterClass Class();

private:
    bool secondFreeze_ = false;  // Skill3Tuluc stopped time and Skill3 has not given it back
};
