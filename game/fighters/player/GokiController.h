#pragma once
// The template member of the playable fighters: a ki-blast shot, an ultimate
// that holds a beam for 1 s and an other skill that fires a projectile, each
// after its charge cinematic.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class GokiController : public KitFighter<GokiController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};

    EffectEnum skillUltimate = EffectEnum::GokiUltimate;  // template: the ultimate's beam

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
