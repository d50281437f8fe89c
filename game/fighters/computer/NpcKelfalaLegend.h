#pragma once
// The computer twin of KelfalaLegendController: the ultimate's charge parks
// two balls on anchors; Skill2_2 and Skill2_1 launch them (the second
// pushes); the other skill fires a beam and waits 1 s with its clip running.
#include <array>

#include "engine/core/Object.h"
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"
#include "game/fighters/player/KelfalaLegendController.h"

class SkillShoot;

class NpcKelfalaLegend : public KitFighter<NpcKelfalaLegend, NPCController> {
public:
    // The mirrored fighter's charges, balls and beam.
    static constexpr FighterRows Rows = KelfalaLegendController::Rows;
    static constexpr auto& Balls = KelfalaLegendController::Balls;
    static constexpr ReleaseDef OtherRelease = KelfalaLegendController::OtherRelease;

    EffectEnum skill2Tag = EffectEnum::KelfalaLegendSkill2;  // template: the balls
    EffectEnum skill3Tag = EffectEnum::KelfalaLegendSkill3;  // template: the other skill's beam
    std::array<engine::Weak<SkillShoot>, 2> listSkillShoot{};  // the ball parked on each anchor

    void EnterInitUltimate() override;
    void Skill3() override { MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag)); }

    // Animation events of the ultimate.
    void Skill2_2() { Launch(0); }
    void Skill2_1() { Launch(1); }

    static FighterClass Class();

private:
    void Launch(int k);
};
