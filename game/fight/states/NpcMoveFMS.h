#pragma once
// The computer's move state: it ends when the opponent comes in range or
// after a drawn time.
#include "game/fight/states/NpcBaseFMS.h"

class NpcMoveFMS : public NpcBaseFMS {
public:
    using NpcBaseFMS::NpcBaseFMS;

    float timeMaxCanMove = 0;
    float cacheTime = 0;
    bool flagMove = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
