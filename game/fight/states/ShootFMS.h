#pragma once
// A shot state: the shot index it starts.
#include "game/fight/states/BaseFMS.h"

class ShootFMS : public BaseFMS {
public:
    ShootFMS() = default;
    explicit ShootFMS(const engine::BehaviourFields& fields);

    int indexSkill = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
