#pragma once
// The computer twin of KelfalaController, with its rows and steps: an
// ultimate of two balls, one from each ball anchor (the second anchor's
// pushes), and an other skill whose projectile holds the move 1 s while its
// animation runs on. The pool keys are template fields.
#include "game/fighters/player/KelfalaController.h"

class NPCKelfala : public KitFighter<NPCKelfala, NPCController> {
public:
    static constexpr FighterRows Rows = KelfalaController::Rows;

    EffectEnum skill2Tag = EffectEnum::KelfalaSkill2;  // template: the balls' pool
    EffectEnum skill3Tag = EffectEnum::KelfalaSkill3;  // template: the other skill's projectile

    void EnterInitUltimate() override {
        KitFighter::EnterInitUltimate();
        KelfalaController::ShowBalls(*this);
    }
    void Skill3() override { MoveKit::Release(*this, KelfalaController::OtherRelease, EffectEnumName(skill3Tag)); }
    void Skill2_1() { KelfalaController::FireBall(*this, 1, skill2Tag); }
    void Skill2_2() { KelfalaController::FireBall(*this, 0, skill2Tag); }

    static FighterClass Class();
};
