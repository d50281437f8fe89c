#pragma once
// A ki-blast shot; an ultimate that dashes to half a unit in front of the
// opponent (kept frozen and still from the charge) and strikes it twice,
// a lock and a pushing kick, a third of the damage each; an other skill's
// beam held a second.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class Andread16Controller : public KitFighter<Andread16Controller, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    // The overlay fades over the charge's 0.7 s; the charge end leaves the
    // opponent frozen for the rush.
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate,
                                                         .zoom = 1.5f,
                                                         .wait = 0.7f,
                                                         .fade = -1,
                                                         .lockOverlay = true,
                                                         .freeAtEnd = FreeAtEnd::Never},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .kame = true}};
    static constexpr DashDef Rush{.end = {.rule = Landing::Facing, .d = 0.5f},
                                  .duration = 0.4f,
                                  .invulnerable = false,
                                  .sound = {},
                                  .stop = TargetStop::Smoothing,
                                  .enableCollider = false,
                                  .fireChargeEffect = false};
    static constexpr StrikeDef Strike{.sound = {"hardPunch", SoundWay::Manager},
                                      .effect = "Andread16UltimateExplosion",
                                      .dmgIndex = 6,
                                      .factor = 1.0f / 3,
                                      .lock = true,
                                      .ignoreDef = true,
                                      .lockTime = 1};
    static constexpr StrikeDef Kick = [] {
        StrikeDef s = Strike;
        s.push = true;
        return s;
    }();
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill,
                                             .kind = ReleaseKind::Beam,
                                             .key = "Andread16AnotherSkill",
                                             .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn,
                                             .dmgIndex = 7,
                                             .hold = 1};

    void ExitInitUltimate() override;
    void EnterUltimate() override;
    void Skill2() override { MoveKit::Strike(*this, Strike); }
    void Skill3() override { MoveKit::Release(*this, OtherRelease); }
    void KickDownTarget() { MoveKit::Strike(*this, Kick); }

    static FighterClass Class();
};
