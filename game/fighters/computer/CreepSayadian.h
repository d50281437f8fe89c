#pragma once
// A story creep with the shot and the elites' particle-burst ultimate, its
// own control left free.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class CreepSayadian : public StoryElite<CreepSayadian> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge};
    static constexpr EliteDef Elite{.burst = true, .freezeOnUltimate = false, .otherSkill = false};

    static FighterClass Class();
};
