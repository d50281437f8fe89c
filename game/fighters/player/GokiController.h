#pragma once
// The template member of the playable fighters: a ki-blast shot, an ultimate
// that holds a beam for 1 s and an other skill that fires a projectile, each
// after its charge cinematic.
#include "game/core/EffectEnum.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fighters/kit/FighterClass.h"

class GokiController : public PlayerController {
public:
    EffectEnum skillUltimate = EffectEnum::GokiUltimate;  // template: the ultimate's beam

    void EnterInitUltimate() override;
    void ExitInitUltimate() override;
    void EnterInitOtherSkill() override;
    void ExitInitOtherSkill() override;
    void Skill1() override;
    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
