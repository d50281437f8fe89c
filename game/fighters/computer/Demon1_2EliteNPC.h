#pragma once
// A three-skill story elite: the template member's moves with a 0.3 s
// ease into the other skill's cinematic.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class Demon1_2EliteNPC : public StoryElite<Demon1_2EliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge, .otherCharge = OtherCharge(0.3f, 1)};
    static constexpr EliteDef Elite = ThreeSkill(ReleaseKind::Projectile, Aim::FromOrigin);

    EffectEnum skill3Tag = EffectEnum::Say_CoreSkill2Elite1;  // template: the other skill's projectile

    void Skill3() override;

    static FighterClass Class();
};
