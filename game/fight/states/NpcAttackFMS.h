#pragma once
// A computer combo hit; it chains on when the opponent was in range during
// the hit's first `runStateTime` seconds. The fifth hit ("attack5") never chains.
#include "game/fight/states/NpcBaseFMS.h"

class NpcAttackFMS : public NpcBaseFMS {
public:
    NpcAttackFMS() = default;
    explicit NpcAttackFMS(const engine::BehaviourFields& fields);

    bool isPushTarget = false;
    int indexCombo = 0;
    float runStateTime = 0.1f;
    float cacheTime = 0;
    bool isCanNextCombo = false;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
