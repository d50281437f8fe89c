#pragma once
// The component on the tutorial opponent: at creation it holds its computer
// fighter still for the lessons; while `shootForever` is set it keeps that
// fighter attacking.
#include "engine/core/Object.h"
#include "game/core/slots/TutorialPhase.h"

class ControllerPhaseTutorial : public TutorialPhase {
public:
    static inline engine::Weak<ControllerPhaseTutorial> THIS;

    bool shootForever = false;

    TutorialPhase* AddTo(engine::GameObject& copy) const override;

    void Awake() override;
    void Update() override;
};
