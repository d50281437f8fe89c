#pragma once
// The computer twin of TarunoController: a shuriken shot, an ultimate
// projectile and an other-skill multi-hit bullet; its cinematics ease in.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcTaruno : public KitFighter<NpcTaruno, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2},
                                      .shot = "ShootSkillShuriken"};

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
