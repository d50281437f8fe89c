#pragma once
// A shuriken shot; an ultimate projectile at a third of its damage index,
// aimed from where the charge effect stood when the charge began; an
// other-skill beam, recorded.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcTarunoTailBeast : public KitFighter<NpcTarunoTailBeast, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill,
                                                      .easeIn = 0.7f,
                                                      .hold = 1,
                                                      .zoom = 3.5f,
                                                      .kame = true},
                                      .shot = "ShootSkillShuriken"};
    engine::Vector3 posTuLucShot{};  // the ultimate's charge effect when its charge began

    void Skill2() override;
    void Skill3() override;
    void EnterInitUltimate() override;
    void ExitInitUltimate() override;

    static FighterClass Class();
};
