#pragma once
// The computer twin of KabaController: a beam, and a burst placed on itself
// with no direction (it faces +x either way) that hits through its target.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/ReleaseFighter.h"

class NpcKaba : public ReleaseFighter<NpcKaba, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Burst,
                                             .origin = Spot::Own, .aim = Aim::None, .dmgIndex = 7, .record = true};

    EffectEnum skill2Tag = EffectEnum::KabaSkill2;  // template: the ultimate's beam
    EffectEnum skill3Tag = EffectEnum::KabaSkill3;  // template: the other skill's burst

    static FighterClass Class();
};
