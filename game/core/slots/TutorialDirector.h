#pragma once
// What the fight tells the tutorial: its start, the skip, and the steps the
// player's fighter reports.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TutorialDirector : public engine::Component {
public:
    static inline engine::Weak<TutorialDirector> THIS;

    virtual void StartTutorial() = 0;
    virtual void ClickNoSkip() = 0;
    virtual void ClickTranform() = 0;

    virtual void ConditionKiBlast() = 0;
    virtual void ConditionUltimate() = 0;
    virtual void ConditionAnotherSkill() = 0;
    virtual void ConditionBlock() = 0;
    virtual void ConditionPowerUp1() = 0;
    virtual void ConditionPowerMax() = 0;
    virtual void ConditionTransition() = 0;
    virtual void ConditionAttack() = 0;
    virtual void ConditionDash() = 0;
};
