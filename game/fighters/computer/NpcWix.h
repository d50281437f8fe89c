#pragma once
// The computer twin of WixController: a ki-blast shot and two beams, both
// started at the ultimate's charge point and aimed from the body.
#include "game/core/EffectEnum.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fighters/kit/FighterClass.h"

class NpcWix : public NPCController {
public:
    EffectEnum skill2Tag = EffectEnum::WixSkill2;  // template: the ultimate's beam
    EffectEnum skill3Tag = EffectEnum::WixSkill3;  // template: the other skill's beam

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
