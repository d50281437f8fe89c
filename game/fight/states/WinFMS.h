#pragma once
// The win pose.
#include "game/fight/states/BaseFMS.h"

class WinFMS : public BaseFMS {
public:
    WinFMS() = default;
    explicit WinFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
