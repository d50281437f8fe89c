#pragma once
// A three-skill story elite whose other skill leaves a still projectile
// (angle 0) at its charge effect after a 0.3 s charge.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class BattleEliteNPC : public StoryElite<BattleEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge, .otherCharge = OtherCharge(0.3f, 0.3f)};
    static constexpr EliteDef Elite = ThreeSkill(ReleaseKind::Stationary, Aim::None);

    EffectEnum skill3Tag = EffectEnum::Say_CoreSkill2Elite1;  // template: the other skill's projectile

    void Skill3() override;

    static FighterClass Class();
};
