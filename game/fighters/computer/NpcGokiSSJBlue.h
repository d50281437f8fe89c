#pragma once
// The computer twin of GokiSSJBlueController: an ultimate beam held 1 s, and
// an other skill that teleports beside the player, strikes it in a series
// ending with a push, charges again mid-move and holds a second beam.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcGokiSSJBlue : public KitFighter<NpcGokiSSJBlue, NPCController> {
public:
    // The other skill's charge leaves its own control free and shows no
    // effect: Skill3Tuluc shows it mid-move.
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill,
                                                      .zoom = 0.7f,
                                                      .kame = true,
                                                      .freezeSelf = false,
                                                      .effect = ChargeEffect::None}};

    EffectEnum enumSkillAnother = EffectEnum::GokiGodUltimate;  // template: the other skill's beam

    void EnterOtherSkill() override {}  // the beam freezes the twin, not the state
    void ExitOtherSkill() override;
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
