#pragma once
// A combo hit: its index and whether it pushes.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class AttackFMS : public HookStateFMS<BaseFMS, nullptr, &BaseController::ExitAttack> {
public:
    AttackFMS() = default;
    explicit AttackFMS(const engine::BehaviourFields& fields);

    bool isPushTarget = false;
    int indexCombo = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
