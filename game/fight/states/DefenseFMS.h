#pragma once
// The guard state: the guard becomes effective `time` seconds after entry,
// once the fighter no longer flies from a knock-back or push.
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/SideStateFMS.h"

class DefenseFMS : public HookStateFMS<BaseFMS, nullptr, &BaseController::ExitDefense> {
public:
    DefenseFMS() = default;
    explicit DefenseFMS(const engine::BehaviourFields& fields);

    float time = 0.06f;
    float cacheTime = 0;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
