#pragma once
// The computer twin of GokiController: the same shot and moves turned
// against the player, linear cinematics, the ultimate's beam paid from index
// 7 and the other skill's projectile from index 6.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcGoki : public KitFighter<NpcGoki, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .ease = 3, .zoom = 2.5f, .kame = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .ease = 3, .zoom = 0.9f}};

    EffectEnum skillUltimate = EffectEnum::GokiUltimate;  // template: the ultimate's beam

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
