#pragma once
// A beam for the ultimate and, for the other skill, an unrotated burst
// at its own feet.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/ReleaseFighter.h"

class KabaController : public ReleaseFighter<KabaController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Beam,
                                                .origin = Spot::UltimatePoint, .aim = Aim::FromOwn,
                                                .dmgIndex = 6, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Burst,
                                             .origin = Spot::Own, .aim = Aim::None, .dmgIndex = 7, .record = true};

    EffectEnum skill2Tag = EffectEnum::KabaSkill2;  // template: the ultimate's key
    EffectEnum skill3Tag = EffectEnum::KabaSkill3;  // template: the other skill's key

    static FighterClass Class();
};
