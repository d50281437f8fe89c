#pragma once
// A ki-blast shot; an ultimate projectile left still on the opponent's saved
// spot, its charge effect turned to the facing; an other skill that gives
// time back before its projectile leaves.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NPCFizea : public KitFighter<NPCFizea, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .turn = EffectTurn::Facing},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.2f}};

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
