#pragma once
// The component on the tutorial opponent: at creation it holds its computer
// fighter still for the lessons; while `shootForever` is set it keeps that
// fighter attacking.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ControllerPhaseTutorial : public engine::Component {
public:
    static inline engine::Weak<ControllerPhaseTutorial> THIS;

    bool shootForever = false;

    void Awake() override;
    void Update() override;
};
