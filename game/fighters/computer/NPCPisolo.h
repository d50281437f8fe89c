#pragma once
// The computer twin of PisoloController: a ki-blast shot, an ultimate beam
// that is not recorded (a hit leaves it on) and an other-skill projectile.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NPCPisolo : public KitFighter<NPCPisolo, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f}};

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
