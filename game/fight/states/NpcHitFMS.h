#pragma once
// The computer's hit state: "Hit" goes back to 0 once, after the lock time.
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class NpcHitFMS : public HookStateFMS<NpcBaseFMS, nullptr, &BaseController::ExitHit> {
public:
    using HookStateFMS::HookStateFMS;

    float timeHit = 0;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
