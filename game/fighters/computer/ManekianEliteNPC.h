#pragma once
// A two-skill story elite whose ultimate holds a beam from its charge effect
// for 1 s; a hit on it leaves the beam running.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class ManekianEliteNPC : public StoryElite<ManekianEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kKameCharge};
    static constexpr EliteDef Elite = kHeldBeamUltimate;

    EffectEnum tagUltimateElite = EffectEnum::Manekian1Ultimate;  // template: the ultimate's beam

    void Skill2() override;

    static FighterClass Class();
};
