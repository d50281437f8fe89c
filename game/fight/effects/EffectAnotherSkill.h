#pragma once
// Lets a pooled effect end its own use after `time` seconds of scaled time;
// the wait is built once at creation, so a later change of `time` has no effect.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class EffectAnotherSkill : public engine::Component {
public:
    float time = 1;
    engine::WaitAwaiter wait = engine::WaitSeconds(1);  // built at creation

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Life();
};
