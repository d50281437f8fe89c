#pragma once
// The other skill's charge state (skeleton on real time).
#include "game/fight/BaseFMS.h"

class InitAnotherSkillFMS : public BaseFMS {
public:
    InitAnotherSkillFMS() = default;
    explicit InitAnotherSkillFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
