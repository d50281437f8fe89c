#pragma once
// An ultimate whose charge does not stop the fight: a dash to the player
// ends the charge early, punches and a pushing finish follow; an other
// skill whose projectile is held 1 s. Its exits leave the move's integer.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NPCFatBoo : public KitFighter<NPCFatBoo, NPCController> {
public:
    // The ultimate's charge freezes the player only: no time stop, no own
    // freeze or lock, no effect; its wait (0.7 s) or the dash moves it on.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .wait = 0.7f, .freezeTime = false,
                           .freezeSelf = false, .lockSelf = false, .effect = ChargeEffect::None},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .effect = ChargeEffect::Ultimate},
        .exitKeepsIntegers = true};
    static constexpr DashDef Dash{.end = {.rule = Landing::Facing, .d = 1}, .duration = 0.3f, .invulnerable = false,
                                  .sound = {}, .stop = TargetStop::TargetVelocity, .enableCollider = false,
                                  .fireChargeEffect = false, .endsMove = true};
    static constexpr StrikeDef Punch{.sound = {"punch", SoundWay::Manager}, .shake = "ShakeHit",
                                     .effect = "FatBooUltimateHit", .dmgIndex = 6, .factor = 0.1f, .lock = true,
                                     .ignoreDef = true, .lockTime = 1};
    static constexpr StrikeDef Finish{.sound = {"hardPunch", SoundWay::Own}, .shake = "ShakeKnock",
                                      .effect = "FatBooUltimateFinal", .effectAfterHit = true, .dmgIndex = 6,
                                      .factor = 0.5f, .push = true, .lock = true, .ignoreDef = true, .lockTime = 1};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "FatBooAnotherSkill",
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7,
                                             .record = true, .hold = 1};

    void Skill3() override { MoveKit::Release(*this, OtherRelease); }
    void TeleEffect() { MoveKit::Dash(*this, Dash); }
    void DmgToTarget() { MoveKit::Strike(*this, Punch); }
    void DmgToTargetPush() { MoveKit::Strike(*this, Finish); }

    static FighterClass Class();
};
