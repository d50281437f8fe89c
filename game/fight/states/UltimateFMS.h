#pragma once
// The ultimate's release state.
#include "game/fight/states/BaseFMS.h"

class UltimateFMS : public BaseFMS {
public:
    UltimateFMS() = default;
    explicit UltimateFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
