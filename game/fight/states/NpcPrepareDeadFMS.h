#pragma once
// The computer's fall.
#include "game/fight/states/NpcBaseFMS.h"

class NpcPrepareDeadFMS : public NpcBaseFMS {
public:
    NpcPrepareDeadFMS() = default;
    explicit NpcPrepareDeadFMS(const engine::BehaviourFields& fields);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
