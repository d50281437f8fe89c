#pragma once
// The computer's other-skill charge state (no common exit).
#include "game/fight/NpcBaseFMS.h"

class NpcInitOtherSkillFMS : public NpcBaseFMS {
public:
    NpcInitOtherSkillFMS() = default;
    explicit NpcInitOtherSkillFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
