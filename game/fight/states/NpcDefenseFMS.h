#pragma once
// The computer's guard: effective 0.06 s after entry; every `runStateTime`
// seconds the decision engine says whether to keep guarding.
#include "game/fight/states/NpcBaseFMS.h"

class NpcDefenseFMS : public NpcBaseFMS {
public:
    NpcDefenseFMS() = default;
    explicit NpcDefenseFMS(const engine::BehaviourFields& fields);

    float runStateTime = 1;
    float cacheTime = 0;
    float timeCanDefense = 0;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
