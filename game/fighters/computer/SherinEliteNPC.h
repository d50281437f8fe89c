#pragma once
// A three-skill story elite whose other skill is a beam from its charge
// effect at the opponent.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class SherinEliteNPC : public StoryElite<SherinEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge, .otherCharge = OtherCharge(0.3f, 1)};
    static constexpr EliteDef Elite = ThreeSkill(ReleaseKind::Beam, Aim::FromOrigin);

    EffectEnum skill3Tag = EffectEnum::Say_CoreSkill2Elite1;  // template: the other skill's beam

    void Skill3() override;

    static FighterClass Class();
};
