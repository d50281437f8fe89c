#pragma once
// The computer twin of Andread16Controller: the ultimate dashes up to the
// player and strikes it twice (a locked hit, then a push); the other skill
// holds a beam that a hit on the twin leaves running.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcAndread16 : public KitFighter<NpcAndread16, NPCController> {
public:
    // The ultimate's charge keeps the player frozen into the rush.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .wait = 0.7f, .fade = -1,
                           .freeAtEnd = FreeAtEnd::Never},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .kame = true}};
    // Half a unit short of the player on the twin's own side.
    static constexpr DashDef Rush{.end = {.rule = Landing::Facing, .d = 0.5f},
                                  .duration = 0.4f,
                                  .invulnerable = false,
                                  .sound = {},
                                  .stop = TargetStop::Smoothing,
                                  .enableCollider = false,
                                  .fireChargeEffect = false};
    static constexpr StrikeDef Strike{.sound = {"hardPunch", SoundWay::Own}, .effect = "Andread16UltimateExplosion",
                                      .dmgIndex = 6, .factor = 1.0f / 3, .lock = true, .ignoreDef = true,
                                      .lockTime = 1};
    static constexpr StrikeDef Kick = [] {
        StrikeDef k = Strike;
        k.push = true;
        return k;
    }();
    // Not the live skill object: a hit on the twin leaves the beam on.
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .key = "Andread16AnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .hold = 1, .recordHeld = false};

    void EnterUltimate() override;
    void ExitInitUltimate() override;
    void Skill2() override;
    void Skill3() override;

    // Animation event of the ultimate.
    void KickDownTarget();

    static FighterClass Class();
};
