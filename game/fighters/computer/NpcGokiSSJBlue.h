#pragma once
// The computer twin of GokiSSJBlueController: an ultimate beam held 1 s, and
// an other skill that teleports beside the player, strikes it in a series
// ending with a push, charges again mid-move and holds a second beam.
#include "game/core/EffectEnum.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fighters/kit/FighterClass.h"

class NpcGokiSSJBlue : public NPCController {
public:
    EffectEnum enumSkillAnother = EffectEnum::GokiGodUltimate;  // template: the other skill's beam

    void ExitUltimate() override;
    void EnterOtherSkill() override {}  // the beam freezes the twin, not the state
    void ExitOtherSkill() override;
    void EnterInitUltimate() override;
    void ExitInitUltimate() override;
    void EnterInitOtherSkill() override;
    void ExitInitOtherSkill() override;
    void Skill1() override;
    void Skill2() override;
    void Skill3() override;

    // Animation events of the other skill.
    void StartTele();
    void StopTele();
    void DmgToTarget();
    void DmgToTargetPush();
    void Skill3Tuluc();

    static FighterClass Class();
};
