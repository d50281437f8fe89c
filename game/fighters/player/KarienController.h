#pragma once
// A beam aimed from its charge point and a projectile; the other skill's
// charge plays the charge sound, the ultimate's does not.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/ReleaseFighter.h"

class KarienController : public ReleaseFighter<KarienController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 3.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Beam,
                                                .origin = Spot::UltimatePoint, .aim = Aim::FromOrigin,
                                                .dmgIndex = 6, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOrigin, .dmgIndex = 7};

    EffectEnum skill2Tag = EffectEnum::KarienSkill2;  // template: the ultimate's key
    EffectEnum skill3Tag = EffectEnum::KarienSkill3;  // template: the other skill's key

    static FighterClass Class();
};
