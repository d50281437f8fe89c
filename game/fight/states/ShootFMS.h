#pragma once
// A shot state: the shot index it starts.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class ShootFMS : public HookStateFMS<BaseFMS, nullptr, &BaseController::ExitShoot> {
public:
    ShootFMS() = default;
    explicit ShootFMS(const engine::BehaviourFields& fields);

    int indexSkill = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
