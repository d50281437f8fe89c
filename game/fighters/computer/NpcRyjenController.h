#pragma once
// An ultimate projectile from its charge effect, and an other skill that
// dashes beside the player, kicks it and bursts on it.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcRyjenController : public KitFighter<NpcRyjenController, NPCController> {
public:
    // The other skill's charge end leaves the player frozen for the kicks.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .turn = EffectTurn::Facing,
                        .freeAtEnd = FreeAtEnd::Never}};
    static constexpr ReleaseDef UltimateRelease{.key = "RyjenUltimate", .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .effectOff = EffectOff::Before};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Stationary,
                                             .key = "RyjenAnotherSkill", .origin = Spot::Target, .aim = Aim::None,
                                             .dmgIndex = 7, .factor = 0.75f, .effectOff = EffectOff::Before};
    static constexpr DashDef Dash{.end = {.rule = Landing::Facing, .d = 0.5f}, .duration = 0.4f,
                                  .invulnerable = false, .sound = {}, .stop = TargetStop::Smoothing,
                                  .enableCollider = false, .slot = MoveSlot::OtherSkill, .fireChargeEffect = false};
    static constexpr StrikeDef Kick{.effect = "RilinKick", .effectAfterHit = true, .dmgIndex = 7, .factor = 0.25f,
                                    .lock = true, .lockTime = 1};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override { MoveKit::Release(*this, OtherRelease); }
    void TeleEffect() { MoveKit::Dash(*this, Dash); }
    void DmgToTarget() { MoveKit::Strike(*this, Kick); }

    static FighterClass Class();
};
