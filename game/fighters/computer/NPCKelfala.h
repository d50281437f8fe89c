#pragma once
// An ultimate of two balls, one from each anchor of trnBalls (the second
// anchor's pushes), and an other skill whose projectile holds the move 1 s
// while its animation runs on. The pool keys are template fields.
#include <vector>

#include "engine/core/Object.h"
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

namespace engine {
class GameObject;
}

class NPCKelfala : public KitFighter<NPCKelfala, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.8f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f, .kame = true}};
    // Each ball from its anchor, aimed from there; the charge effect stays.
    static constexpr ReleaseDef Ball{.origin = Spot::Point, .aim = Aim::FromPoint, .dmgIndex = 6, .factor = 0.5f,
                                     .record = true, .effectOff = EffectOff::Keep};
    static constexpr ReleaseDef PushingBall = [] {
        ReleaseDef r = Ball;
        r.push = PushFlag::On;
        return r;
    }();
    static constexpr ReleaseDef PlainBall = [] {
        ReleaseDef r = Ball;
        r.push = PushFlag::Off;
        return r;
    }();
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint, .dmgIndex = 7,
                                             .record = true, .hold = 1, .holdPauses = false};
    // The anchors' part: its first two children are trnBalls 0 and 1.
    static constexpr const char* BallsPart = "trnBalls";

    EffectEnum skill2Tag = EffectEnum::KelfalaSkill2;  // template: the balls' pool
    EffectEnum skill3Tag = EffectEnum::KelfalaSkill3;  // template: the other skill's projectile
    std::vector<engine::Weak<engine::GameObject>> trnBalls;  // found under BallsPart on first use
    int indexBallShoot = 0;                                   // kept for the template, unused

    void EnterInitUltimate() override;
    void Skill3() override;
    void Skill2_1() { FireBall(1, PushingBall); }
    void Skill2_2() { FireBall(0, PlainBall); }

    static FighterClass Class();

private:
    engine::GameObject* BallAnchor(size_t i);
    void FireBall(size_t anchor, const ReleaseDef& row);
};
