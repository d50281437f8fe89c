#pragma once
// A still projectile on the opponent for the ultimate (its charge effect
// turned to the facing) and a projectile for the other skill, whose release
// first puts time, the animator, the camera and the skeleton back.
#include "game/fighters/kit/ReleaseFighter.h"

class FizeaController : public ReleaseFighter<FizeaController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .turn = EffectTurn::Facing},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.2f}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Stationary,
                                                .key = "SappaUltimate", .origin = Spot::Target, .aim = Aim::None,
                                                .dmgIndex = 6, .effectOff = EffectOff::Before};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                             .key = "FizeaAnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOrigin, .dmgIndex = 7};

    void Skill3() override;

    static FighterClass Class();
};
