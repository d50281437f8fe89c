#pragma once
// The death state: `timeDead` seconds after entry the camera moves to the
// computer's fighter, the winner.
#include "game/fight/BaseFMS.h"

class DeadFMS : public BaseFMS {
public:
    DeadFMS() = default;
    explicit DeadFMS(const engine::BehaviourFields& fields);

    float timeDead = 0;
    float time = 0;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
