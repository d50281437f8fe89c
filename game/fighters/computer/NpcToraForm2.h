#pragma once
// A ki-blast shot; an ultimate projectile left still on the opponent's saved
// spot; an other-skill projectile. Its ultimate's exit leaves it open to
// damage (the exit safety net).
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcToraForm2 : public KitFighter<NpcToraForm2, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .kame = true}};
    EffectEnum skill2Tag = EffectEnum::ToraSkill2;       // template: the ultimate's projectile
    EffectEnum skill3Tag = EffectEnum::ToraForm2Skill3;  // template: the other skill's projectile

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
