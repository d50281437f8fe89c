#pragma once
// A shuriken shot, an ultimate's projectile (its charge effect hidden first)
// and an other skill's multi-hit bullet, both aimed from the body; both
// charges ease linearly.
#include "game/fighters/kit/ReleaseFighter.h"

class TarunoController : public ReleaseFighter<TarunoController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .ease = 3},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .ease = 3, .zoom = 2},
                                      .shot = "ShootSkillShuriken"};
    static constexpr ReleaseDef UltimateRelease{.key = "UltimateTaruno", .aim = Aim::FromOwn,
                                                .effectOff = EffectOff::Before};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Bullet,
                                             .key = "AnotherTaruno", .origin = Spot::OtherPoint, .aim = Aim::FromOwn,
                                             .dmgIndex = 7};

    static FighterClass Class() { return ClassOf("TarunoController"); }
};
