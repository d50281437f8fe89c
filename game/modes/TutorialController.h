#pragma once
// The tutorial director of the fight scene. Until the tutorial exists this
// stand-in records the steps the fighters report and, asked to start, skips
// the lessons: the fight manager's real tutorial fight follows a frame later.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/slots/TutorialDirector.h"

class TutorialController : public TutorialDirector {
public:
    // The calls received, oldest first.
    std::vector<std::string> calls;
    int CountOf(std::string_view call) const;

    void StartTutorial() override;
    void ClickNoSkip() override;
    void ClickTranform() override;

    // Steps the fighters report (each only while the tutorial is not completed).
    void ConditionKiBlast() override;
    void ConditionUltimate() override;
    void ConditionAnotherSkill() override;
    void ConditionBlock() override;
    void ConditionPowerUp1() override;
    void ConditionPowerMax() override;
    void ConditionTransition() override;
    void ConditionAttack() override;
    void ConditionDash() override;

    void Awake() override;

private:
    void Record(std::string_view call);
    engine::Routine SkipLessons();
};
