#pragma once
// A ki-blast shot, an ultimate projectile and an other-skill beam held 1 s.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcVell : public KitFighter<NpcVell, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .kame = true}};

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
