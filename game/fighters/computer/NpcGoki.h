#pragma once
// The computer twin of GokiController: the same shot and moves turned
// against the player, linear cinematics, the ultimate's beam paid from index
// 7 and the other skill's projectile from index 6.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"
#include "game/fighters/player/GokiController.h"

class NpcGoki : public KitFighter<NpcGoki, NPCController> {
public:
    // GokiController's rows with linear cinematics.
    static constexpr FighterRows Rows = [] {
        FighterRows r = GokiController::Rows;
        r.ultimateCharge.ease = r.otherCharge.ease = 3;
        return r;
    }();

    EffectEnum skillUltimate = EffectEnum::GokiUltimate;  // template: the ultimate's beam

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
