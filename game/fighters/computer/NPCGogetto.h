/*
 * Sets the two charge rows, zoom 2 for the ultimate and 1.5 for the other skill, and overrides the
 * two release steps on top of KitFighter.
 */
#pragma once
// A ki-blast shot and two particle bursts, each recorded.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NPCGogetto : public KitFighter<NPCGogetto, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f}};

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
