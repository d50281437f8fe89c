#pragma once
// The computer's death state: `timeDead` seconds after entry the camera
// moves to the player's fighter, the winner.
#include "game/fight/NpcBaseFMS.h"

class NpcDeadFMS : public NpcBaseFMS {
public:
    NpcDeadFMS() = default;
    explicit NpcDeadFMS(const engine::BehaviourFields& fields);

    float timeDead = 0;
    float time = 0;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
