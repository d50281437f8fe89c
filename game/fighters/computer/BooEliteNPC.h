#pragma once
// A two-skill story elite: GyruForceEliteNPC's projectile ultimate.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class BooEliteNPC : public StoryElite<BooEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kEliteCharge};
    static constexpr EliteDef Elite = kProjectileUltimate;

    EffectEnum effectUltimate = EffectEnum::BooEliteUltimate;  // template: the ultimate's projectile

    void Skill2() override;

    static FighterClass Class();
};
