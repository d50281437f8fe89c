#pragma once
// The computer's other-skill release state.
#include "game/fight/states/NpcBaseFMS.h"

class NpcOtherSkillFMS : public NpcBaseFMS {
public:
    NpcOtherSkillFMS() = default;
    explicit NpcOtherSkillFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
