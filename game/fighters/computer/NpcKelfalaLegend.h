#pragma once
// The computer twin of KelfalaLegendController: the ultimate's charge parks
// two balls on anchors; Skill2_2 and Skill2_1 launch them (the second
// pushes); the other skill fires a beam and waits 1 s with its clip running.
#include <array>

#include "engine/core/Object.h"
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcKelfalaLegend : public KitFighter<NpcKelfalaLegend, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.8f},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f, .kame = true}};
    static constexpr int Balls = 2;
    static constexpr LaunchDef Ball{.speed = 25, .dmgIndex = 6, .factor = 0.5f};
    static constexpr LaunchDef PushBall{.speed = 25, .push = true, .dmgIndex = 6, .factor = 0.5f};
    // Recorded, and a 1 s wait in which the state machine runs on.
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .origin = Spot::OtherPoint, .dmgIndex = 7, .record = true,
                                             .hold = 1, .holdStill = false};

    EffectEnum skill2Tag = EffectEnum::KelfalaLegendSkill2;  // template: the balls
    EffectEnum skill3Tag = EffectEnum::KelfalaLegendSkill3;  // template: the other skill's beam
    std::array<engine::Weak<engine::GameObject>, Balls> listSkillShoot{};

    void EnterInitUltimate() override;
    void Skill3() override;

    // Animation events of the ultimate.
    void Skill2_2();
    void Skill2_1();

    static FighterClass Class();

private:
    void Launch(int k, const LaunchDef& def);
};
