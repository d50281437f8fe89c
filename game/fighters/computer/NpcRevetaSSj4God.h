#pragma once
// A ki-blast shot and two releases held 1 s: an ultimate projectile a hit
// leaves on, and NPCReveta's other-skill beam.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcRevetaSSj4God : public KitFighter<NpcRevetaSSj4God, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .kame = true}};

    EffectEnum ultimateEnum = EffectEnum::RevetaJ4GodUltimate;        // template: the ultimate's projectile
    EffectEnum otherSkillEnum = EffectEnum::RevetaJ4GodAnotherSkill;  // template: the other skill's beam

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
