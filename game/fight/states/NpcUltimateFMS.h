#pragma once
// The computer's ultimate release state.
#include "game/fight/states/NpcBaseFMS.h"

class NpcUltimateFMS : public NpcBaseFMS {
public:
    NpcUltimateFMS() = default;
    explicit NpcUltimateFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
