#pragma once
// A two-skill story elite: GyruForceEliteNPC's projectile ultimate, named
// by its tagUltimateElite.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class AndreadEliteNPC : public StoryElite<AndreadEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kEliteCharge};
    static constexpr EliteDef Elite = kProjectileUltimate;

    EffectEnum tagUltimateElite = EffectEnum::Andread1Ultimate;  // template: the ultimate's projectile

    void Skill2() override;

    static FighterClass Class();
};
