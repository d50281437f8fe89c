/*
 * Gathers the tutorial steps as names in one list, all through Record, without checking their
 * order or acting on them. StartTutorial is the exception: besides its entry it starts a routine
 * that passes control to the fight manager.
 */
#include "game/modes/TutorialController.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/manager/GameManager.h"

void TutorialController::Awake() {
    THIS = this;
    // The tutorial's opening event; the lessons themselves are not built yet.
    if (!engine::Prefs::HasKey("Tutorial"))
        if (FirebaseLogEvent* analytics = ObjectPooling::FirebaseLogEvent.Get()) analytics->LogEventWithString("TUTORIAL_START");
}

int TutorialController::CountOf(std::string_view call) const {
    // Counts exact, case-sensitive matches; a name that was not recorded gives 0.
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void TutorialController::Record(std::string_view call) {
    calls.emplace_back(call);
    ENGINE_TRACE("tutorial_step", {"call", call});
}

void TutorialController::StartTutorial() {
    Record("StartTutorial");
    StartCoroutine(SkipLessons());
}

engine::Routine TutorialController::SkipLessons() {
    // The wait keeps ShowFightTutorial from running inside the StartTutorial call. The manager is
    // looked up afterwards, so one that is gone by then is skipped.
    co_await engine::NextFrame();
    if (GameManager* gm = GameManager::THIS.Get()) gm->ShowFightTutorial();
}

// Repeated steps stay separate entries: after three ConditionDash calls, CountOf("ConditionDash")
// is 3.
void TutorialController::ClickNoSkip() { Record("ClickNoSkip"); }
void TutorialController::ClickTranform() { Record("ClickTranform"); }
void TutorialController::ConditionKiBlast() { Record("ConditionKiBlast"); }
void TutorialController::ConditionUltimate() { Record("ConditionUltimate"); }
void TutorialController::ConditionAnotherSkill() { Record("ConditionAnotherSkill"); }
void TutorialController::ConditionBlock() { Record("ConditionBlock"); }
void TutorialController::ConditionPowerUp1() { Record("ConditionPowerUp1"); }
void TutorialController::ConditionPowerMax() { Record("ConditionPowerMax"); }
void TutorialController::ConditionTransition() { Record("ConditionTransition"); }
void TutorialController::ConditionAttack() { Record("ConditionAttack"); }
void TutorialController::ConditionDash() { Record("ConditionDash"); }
