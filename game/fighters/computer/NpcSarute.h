#pragma once
// A shuriken shot, an ultimate projectile at a third of its damage index and
// an other-skill beam held 1 s that is not recorded (a hit leaves it on).
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcSarute : public KitFighter<NpcSarute, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f},
                                      .shot = "ShootSkillShuriken"};

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
