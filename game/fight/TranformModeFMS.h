#pragma once
// The transformation state (the transformation itself switches real time off).
#include "game/fight/BaseFMS.h"

class TranformModeFMS : public BaseFMS {
public:
    TranformModeFMS() = default;
    explicit TranformModeFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
