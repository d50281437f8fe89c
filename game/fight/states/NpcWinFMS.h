#pragma once
// The computer's win pose.
#include "game/fight/states/NpcBaseFMS.h"

class NpcWinFMS : public NpcBaseFMS {
public:
    NpcWinFMS() = default;
    explicit NpcWinFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
