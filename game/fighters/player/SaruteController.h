/*
 * Supplies the charge rows and release tables for ReleaseFighter. With no Skill2 or Skill3
 * declared here, the base works from these constants, so their names have to stay as they are.
 */
#pragma once
// Shuriken shots, a projectile of a third of the ultimate's damage and
// a beam held 1 s for the other skill.
#include "game/fighters/kit/ReleaseFighter.h"

class SaruteController : public ReleaseFighter<SaruteController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.7f, .hold = 1, .zoom = 2.5f},
        .shot = "ShootSkillShuriken"};
    // At a damage entry of 90 the factor gives 30. The 1.0f matters: 1 / 3 in integers would be 0
    // and leave no damage.
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile,
                                                .key = "SaruteUltimate", .origin = Spot::UltimatePoint,
                                                .aim = Aim::FromOwn, .dmgIndex = 6, .factor = 1.0f / 3,
                                                .effectOff = EffectOff::Before};
    // Sets no factor, so the beam's share of damage entry 7 is the kit's default.
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .key = "SaruteAnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .record = true, .hold = 1};

    static FighterClass Class();
};
