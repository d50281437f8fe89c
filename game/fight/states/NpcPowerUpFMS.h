#pragma once
// The computer's mana charge, in slices of `timeOut` / 2 to `timeOut` seconds
// while its decision engine still wants it.
#include "game/fight/states/NpcBaseFMS.h"

class NpcPowerUpFMS : public NpcBaseFMS {
public:
    using NpcBaseFMS::NpcBaseFMS;

    float cacheTime = 0;
    float timeOut = 0;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};
