#pragma once
// The computer's transformation state (no common exit).
#include "game/fight/NpcBaseFMS.h"

class NpcTranformMode : public NpcBaseFMS {
public:
    NpcTranformMode() = default;
    explicit NpcTranformMode(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
