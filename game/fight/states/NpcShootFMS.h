#pragma once
// A computer shot state (always shot index 0).
#include "game/fight/states/NpcBaseFMS.h"

class NpcShootFMS : public NpcBaseFMS {
public:
    using NpcBaseFMS::NpcBaseFMS;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
