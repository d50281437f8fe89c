#pragma once
// A still projectile on the opponent for the ultimate and a projectile
// aimed from its body for the other skill.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/ReleaseFighter.h"

class ToraForm2Controller : public ReleaseFighter<ToraForm2Controller, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Stationary,
                                                .origin = Spot::Target, .aim = Aim::None, .dmgIndex = 6};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7};

    EffectEnum skill2Tag = EffectEnum::ToraSkill2;  // template: the ultimate's key
    EffectEnum skill3Tag = EffectEnum::ToraForm2Skill3;  // template: the other skill's key

    static FighterClass Class();
};
