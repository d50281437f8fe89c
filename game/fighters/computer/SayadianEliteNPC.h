#pragma once
// The template member of the story elites: a ki-blast shot, the particle
// burst parked under its charge effect, and an other skill that fires a
// projectile from its charge effect at the opponent.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class SayadianEliteNPC : public StoryElite<SayadianEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge, .otherCharge = OtherCharge(0.5f, 1)};
    static constexpr EliteDef Elite = ThreeSkill(ReleaseKind::Projectile, Aim::FromOrigin);

    EffectEnum skill3Tag = EffectEnum::Say_CoreSkill2Elite1;  // template: the other skill's projectile

    void Skill3() override;

    static FighterClass Class();
};
