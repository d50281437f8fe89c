#pragma once
// The tutorial director of the fight scene. While the "Tutorial" key is
// missing it alternates the script's dialogue lines with action steps: a line
// types in 1 s (real time) and the continue button moves on once it is typed;
// a step shows its control above the step overlay with its hint and waits for
// its check, which the fighters report. After the last line, or a confirmed
// skip, the fight manager starts the real fight. With the key stored the
// director and its target zone remove themselves on creation.
//
// A check acts only while its own step runs (the script names each step's
// check) and never once the dialogue is over (`stepConversation` 22); each
// acts at most once, by its flag. A skip clears the opponent's forced attack,
// puts a moved control back and hides the hint, the overlay and the zone.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/slots/TutorialDirector.h"
#include "game/modes/tutorial/TutorialScript.h"

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// Takes the TutorialDirector slot (THIS) at creation.
class TutorialController : public TutorialDirector {
public:
    static constexpr const char* TextTweenId = "AnimText";
    static constexpr float TypingTime = 1.0f;
    static constexpr float SkillWait = 1.2f;
    static constexpr float DefenseWait = 0.5f;
    static constexpr float TranformWait = 0.5f;
    // `stepConversation` once the dialogue is over.
    static constexpr int DialogueOver = TutorialScript::kSlots;

    // The director of the running fight scene (the TutorialDirector slot's).
    static TutorialController* Current();

    // One hint and one control per action step, in script order.
    std::vector<engine::GameObject*> objStep;
    std::vector<engine::GameObject*> objButtonWithStep;
    TutorialScript script;
    engine::GameObject* objPanelConversation = nullptr;
    engine::GameObject* objPanelStepOption = nullptr;
    engine::GameObject* objTold = nullptr;
    int stepTutorial = 0;
    int stepConversation = 0;
    engine::Text* txtConversation = nullptr;
    engine::Transform* parentTranform = nullptr;
    engine::Transform* cacheParent = nullptr;
    engine::GameObject* cacheBtn = nullptr;
    engine::Button* btnPause = nullptr;
    // The zone removes itself once entered.
    engine::Weak<engine::GameObject> objRange;
    engine::Button* btnNextState = nullptr;
    engine::GameObject* objTapToContinue = nullptr;
    std::string soundText = "soundText";  // the sound service's clip field
    engine::AudioSource* audioSource = nullptr;
    engine::CanvasGroup* cgConfirmSkip = nullptr;
    // The skip button, hidden once the real fight starts.
    engine::GameObject* objSkip = nullptr;
    bool isConditionAttack = false;
    bool isCompleteBlock = false;
    bool isCompleteDash = false;
    bool isPowerUp1 = false;
    bool isKiblast = false;
    bool isUltimate = false;
    bool isAnotherSkill = false;
    bool isPowerUp3 = false;
    bool isTranform = false;

    // The check of the action step now running; None during a line, a wait
    // after a step and the real fight.
    TutorialCheck RunningCheck() const;
    bool IsDialogueOver() const { return stepConversation >= DialogueOver; }

    // Button handlers.
    void SkipTutorial();
    void ShowPanelSkip();
    void SkipAllTutorial();
    void ClickNoSkip() override;

    // From the fight manager and the fighters.
    void StartTutorial() override;
    void ClickTranform() override;
    void ConditionMove();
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
    void OnDestroy() override;

private:
    void ShowConversation();
    void ShowOption();
    void StartRealFight();
    // Puts the step's control back, hides its hint and counts the step done;
    // the overlay too unless a wait keeps it.
    void Finish(bool hideOverlay = true);
    // True (and traced) when `check` is the running step's and its flag (if any) is unset.
    bool Acts(TutorialCheck check, const bool* flag, std::string_view call = {});
    // Acts, then sets the flag and sends the analytics event.
    bool Fires(TutorialCheck check, bool* flag, const char* event);
    void FinishAndShowLine(bool stopPlayer);
    void SoundStop();
    engine::Routine WaitShowDefense();
    // After a special move or the transformation: the step is done at once,
    // its overlay stays for the wait (scaled time), then the next line.
    engine::Routine IeWaitStep(float wait);

    bool removed_ = false;
};
