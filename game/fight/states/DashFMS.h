#pragma once
// The dash state.
#include "game/fight/states/BaseFMS.h"

class DashFMS : public BaseFMS {
public:
    DashFMS() = default;
    explicit DashFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
