#pragma once
// A combo hit: its index and whether it pushes.
#include "game/fight/states/BaseFMS.h"

class AttackFMS : public BaseFMS {
public:
    AttackFMS() = default;
    explicit AttackFMS(const engine::BehaviourFields& fields);

    bool isPushTarget = false;
    int indexCombo = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
