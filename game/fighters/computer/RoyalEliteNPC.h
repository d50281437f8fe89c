#pragma once
// A three-skill story elite whose other skill is a beam from its charge
// effect, released after a 0.3 s charge while the cinematic still fades in.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class RoyalEliteNPC : public StoryElite<RoyalEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge, .otherCharge = OtherCharge(0.3f, 0.3f)};
    static constexpr EliteDef Elite = ThreeSkill(ReleaseKind::Beam, Aim::FromOrigin);

    EffectEnum skill3Tag = EffectEnum::Say_CoreSkill2Elite1;  // template: the other skill's beam

    void Skill3() override;

    static FighterClass Class();
};
