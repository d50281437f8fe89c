#pragma once
// The computer twin of GokiController: the same shot and moves turned
// against the player, linear cinematics, the ultimate's beam paid from index
// 7 and the other skill's projectile from index 6.
#include "game/core/EffectEnum.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fighters/kit/FighterClass.h"

class NpcGoki : public NPCController {
public:
    EffectEnum skillUltimate = EffectEnum::GokiUltimate;  // template: the ultimate's beam

    void ExitUltimate() override;
    void ExitOtherSkill() override;
    void EnterInitUltimate() override;
    void ExitInitUltimate() override;
    void EnterInitOtherSkill() override;
    void ExitInitOtherSkill() override;
    void Skill1() override;
    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
