#pragma once
// The computer twin of KarienController: a beam and a projectile both aimed
// from their spawn; the charge sound only for the other skill.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/ReleaseFighter.h"

class NpcKarien : public ReleaseFighter<NpcKarien, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 3.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .dmgIndex = 6, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint, .dmgIndex = 7};

    EffectEnum skill2Tag = EffectEnum::KarienSkill2;  // template: the ultimate's beam
    EffectEnum skill3Tag = EffectEnum::KarienSkill3;  // template: the other skill's projectile

    static FighterClass Class();
};
