#pragma once
// The other skill's release state.
#include "game/fight/states/BaseFMS.h"

class AnotherSkillFMS : public BaseFMS {
public:
    AnotherSkillFMS() = default;
    explicit AnotherSkillFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
