#pragma once
// The computer's dash state.
#include "game/fight/states/NpcBaseFMS.h"

class NpcDashFMS : public NpcBaseFMS {
public:
    NpcDashFMS() = default;
    explicit NpcDashFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
