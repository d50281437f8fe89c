#pragma once
// A beam held 1 s and a projectile, both keyed by template fields.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/ReleaseFighter.h"

class KasindaiController : public ReleaseFighter<KasindaiController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Beam,
                                                .origin = Spot::UltimatePoint, .aim = Aim::FromOwn,
                                                .dmgIndex = 6, .record = true, .hold = 1};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOrigin, .dmgIndex = 7};

    EffectEnum skill2Tag = EffectEnum::KasindaiSkill2;  // template: the ultimate's key
    EffectEnum skill3Tag = EffectEnum::KasindaiSkill3;  // template: the other skill's key

    static FighterClass Class();
};
