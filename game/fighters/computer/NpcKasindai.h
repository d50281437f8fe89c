#pragma once
// The computer twin of KasindaiController: a beam held 1 s and a projectile,
// from the template's keys.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/ReleaseFighter.h"

class NpcKasindai : public ReleaseFighter<NpcKasindai, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .record = true, .hold = 1};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint, .dmgIndex = 7};

    EffectEnum skill2Tag = EffectEnum::KasindaiSkill2;  // template: the ultimate's beam
    EffectEnum skill3Tag = EffectEnum::KasindaiSkill3;  // template: the other skill's projectile

    static FighterClass Class();
};
