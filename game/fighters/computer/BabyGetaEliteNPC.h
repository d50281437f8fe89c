#pragma once
// A three-skill story elite whose other skill is a beam from its charge
// effect along the line from its body to the opponent; its ultimate
// freezes its own control.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class BabyGetaEliteNPC : public StoryElite<BabyGetaEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge, .otherCharge = OtherCharge(0.5f, 1)};
    static constexpr EliteDef Elite = ThreeSkill(ReleaseKind::Beam, Aim::FromOwn, true);

    EffectEnum skill3Tag = EffectEnum::Say_CoreSkill2Elite1;  // template: the other skill's beam

    void Skill3() override;

    static FighterClass Class();
};
