#pragma once
// A shuriken shot, an ultimate that holds a beam for 1 s (its charge effect
// hidden before the beam leaves it) and an other skill's projectile, both
// aimed from the body; both charges ease linearly.
#include "game/fighters/kit/ReleaseFighter.h"

class AsukaController : public ReleaseFighter<AsukaController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .ease = 3, .hold = 0.3f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .ease = 3, .zoom = 2}, 
                                      .shot = "ShootSkillShuriken"};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .key = "AsukaUltimate", .aim = Aim::FromOwn,
                                                .record = true, .hold = 1, .effectOff = EffectOff::Before};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "AsukaAnotherSkill",
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7};

    static FighterClass Class() { return ClassOf("AsukaController"); }
};
