#pragma once
// A two-skill story elite whose ultimate fires a projectile from its charge
// effect, then dashes to 1 unit from the opponent on its side in 0.3 s; the
// dash's end ends the move.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class VellEliteNPC : public StoryElite<VellEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kEliteCharge};
    static constexpr EliteDef Elite = kProjectileUltimate;

    EffectEnum tagUltimateElite = EffectEnum::Vell1Ultimate;  // template: the ultimate's projectile

    void Skill2() override;

    // Animation events of its moves.
    void TeleEffect();

    static FighterClass Class();
};
