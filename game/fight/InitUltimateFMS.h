#pragma once
// The ultimate's charge state (skeleton on real time).
#include "game/fight/BaseFMS.h"

class InitUltimateFMS : public BaseFMS {
public:
    InitUltimateFMS() = default;
    explicit InitUltimateFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
