#pragma once
// A two-skill story elite whose ultimate leaves a still projectile (angle 0)
// on the opponent's stored position.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class GodsEliteNPC : public StoryElite<GodsEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kEliteCharge};
    static constexpr EliteDef Elite{
        .otherSkill = false,
        .ultimateSound = {"hardPunch", SoundWay::Own},
        .ultimate = {.kind = ReleaseKind::Stationary, .origin = Spot::Target, .aim = Aim::None}};

    EffectEnum effectUltimate = EffectEnum::GodEliteUltimate;  // template: the ultimate's projectile

    void Skill2() override;

    static FighterClass Class();
};
