#pragma once
// A two-skill story elite whose ultimate fires a projectile from its charge
// effect along the line from its body to the opponent.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class GyruForceEliteNPC : public StoryElite<GyruForceEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kEliteCharge};
    static constexpr EliteDef Elite = kProjectileUltimate;

    EffectEnum effectUltimate = EffectEnum::Gyru1Ultimate;  // template: the ultimate's projectile

    void Skill2() override;

    static FighterClass Class();
};
