#pragma once
// The hit state: holds the fighter for the lock time of its reaction.
#include "game/fight/states/BaseFMS.h"

class HitFMS : public BaseFMS {
public:
    HitFMS() = default;
    explicit HitFMS(const engine::BehaviourFields& fields);

    float timeHit = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
