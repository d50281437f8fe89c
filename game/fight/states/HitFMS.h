#pragma once
// The hit state: holds the fighter for the lock time of its reaction.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class HitFMS : public HookStateFMS<BaseFMS, nullptr, &BaseController::ExitHit> {
public:
    using HookStateFMS::HookStateFMS;

    float timeHit = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
