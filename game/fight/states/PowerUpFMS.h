#pragma once
// The mana charge state.
#include "game/fight/states/BaseFMS.h"

class PowerUpFMS : public BaseFMS {
public:
    PowerUpFMS() = default;
    explicit PowerUpFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
