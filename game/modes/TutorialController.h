#pragma once
// The tutorial director of the fight scene. Until the tutorial exists this
// stand-in records the steps the fighters report and, asked to start, skips
// the lessons: the fight manager's real tutorial fight follows a frame later.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class TutorialController : public engine::Component {
public:
    static inline engine::Weak<TutorialController> THIS;

    // The calls received, oldest first.
    std::vector<std::string> calls;
    int CountOf(std::string_view call) const;

    void StartTutorial();
    void ClickNoSkip();
    void ClickTranform();

    // Steps the fighters report (each only while the tutorial is not completed).
    void ConditionKiBlast();
    void ConditionUltimate();
    void ConditionAnotherSkill();
    void ConditionBlock();
    void ConditionPowerUp1();
    void ConditionPowerMax();
    void ConditionTransition();
    void ConditionAttack();
    void ConditionDash();

    void Awake() override;

private:
    void Record(std::string_view call);
    engine::Routine SkipLessons();
};
