#pragma once
// A two-skill story elite: the held beam of ManekianEliteNPC.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class UniversalEliteNPC : public StoryElite<UniversalEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kKameCharge};
    static constexpr EliteDef Elite = kHeldBeamUltimate;

    EffectEnum tagUltimateElite = EffectEnum::Universe1Ultimate;  // template: the ultimate's beam

    void Skill2() override;

    static FighterClass Class();
};
