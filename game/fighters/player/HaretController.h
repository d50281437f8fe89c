#pragma once
// A ki-blast shot, an ultimate that parks five balls on its anchors
// (trnBalls) during the charge and launches them one by one (Ball1..Ball5),
// each a fifth of the damage, and an other skill's projectile aimed from its
// charge effect.
#include <array>

#include "engine/core/Object.h"
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class SkillShoot;

class HaretController : public KitFighter<HaretController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .kame = true}};
    static constexpr int BallCount = 5;
    // Launched at speed 30, pushing at the end as the ball's template does.
    static constexpr BallDef Ball{.speed = 30, .dmgIndex = 6, .factor = 1.0f / BallCount, .push = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint, .dmgIndex = 7};

    EffectEnum skill2Tag = EffectEnum::HaretSkill2;  // template: the balls
    EffectEnum skill3Tag = EffectEnum::HaretSkill3;  // template: the other skill's projectile

    void EnterInitUltimate() override;
    void ExitUltimate() override;
    void Skill3() override;
    // Ball1..Ball5: launches ball K.
    template <int K>
    void LaunchBall();

    static FighterClass Class();

private:
    std::array<engine::Transform*, BallCount> Anchors() { return MoveKit::Anchors<BallCount>(*this, "trnBalls"); }

    std::array<engine::Weak<SkillShoot>, BallCount> listSkillShoot;
};
