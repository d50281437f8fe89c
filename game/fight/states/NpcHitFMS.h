#pragma once
// The computer's hit state: "Hit" goes back to 0 once, after the lock time.
#include "game/fight/states/NpcBaseFMS.h"

class NpcHitFMS : public NpcBaseFMS {
public:
    NpcHitFMS() = default;
    explicit NpcHitFMS(const engine::BehaviourFields& fields);

    float timeHit = 0;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
