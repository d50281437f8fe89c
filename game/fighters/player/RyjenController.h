/*
 * Holds the fighter's moves as constant tables, which short methods hand to MoveKit. Skill2 and
 * Skill3 fire the two releases, while TeleEffect and DmgToTarget answer animation events with the
 * dash and the kick. The other skill's steps share one opponent state: frozen from the charge on,
 * it has to be let go by the exit at the latest.
 */
#pragma once
// A ki-blast shot; an ultimate projectile from the charge point; an other
// skill whose charge leaves the opponent frozen, whose release dashes beside
// it, kicks it and stands a projectile on its saved position. The release's
// exit frees an opponent that no kick reached.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class RyjenController : public KitFighter<RyjenController, PlayerController> {
public:
    // Never carries the charge's freeze over into the release state, which is why ExitOtherSkill
    // needs its safety net.
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill,
                                                      .zoom = 2.5f,
                                                      .turn = EffectTurn::Facing,
                                                      .freeAtEnd = FreeAtEnd::Never}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile,
                                                .key = "RyjenUltimate", .origin = Spot::UltimatePoint,
                                                .aim = Aim::FromOwn, .dmgIndex = 6, .effectOff = EffectOff::Before};
    // Ends 0.5 from the opponent after 0.4 s. With invulnerable off, the fighter can be hit on the
    // way.
    static constexpr DashDef Dash{.end = {.rule = Landing::Facing, .d = 0.5f},
                                  .duration = 0.4f,
                                  .invulnerable = false,
                                  .sound = {},
                                  .stop = TargetStop::Smoothing,
                                  .enableCollider = false,
                                  .slot = MoveSlot::OtherSkill,
                                  .fireChargeEffect = false};
    // Shares damage entry 7 with OtherRelease: at an entry of 100, the factors give 25 for the
    // kick and 75 for the projectile. Change them together to keep the sum at the full entry.
    static constexpr StrikeDef Kick{.effect = "RilinKick",
                                    .effectAfterHit = true,
                                    .dmgIndex = 7,
                                    .factor = 0.25f,
                                    .knockBack = true,
                                    .lock = true,
                                    .lockTime = 1};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Stationary,
                                             .key = "RyjenAnotherSkill", .origin = Spot::Target, .aim = Aim::None,
                                             .dmgIndex = 7, .factor = 0.75f, .effectOff = EffectOff::Before};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void TeleEffect() { MoveKit::Dash(*this, Dash); }
    void DmgToTarget() { MoveKit::Strike(*this, Kick); }
    void Skill3() override;
    // The safety net runs after the kit's exit so that it judges the opponent by the state that
    // exit leaves.
    void ExitOtherSkill() override {
        KitFighter::ExitOtherSkill();
        MoveKit::ExitSafetyNet(*this, true);
    }

    static FighterClass Class();
};
