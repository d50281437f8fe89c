#pragma once
// The fight's pause popup: it freezes the fight (time scale 0 through the
// time-scale owner, over every other writer) and offers resume, settings, a
// rating panel, the controls panel and quitting with a confirmation worded by
// the fight mode. Resuming gives back whatever time scale the other writers
// hold, not always 1.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/FightMode.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class PopupPauseController : public engine::Component {
public:
    // ---- Fields, in declared order --------------------------------------------
    engine::Weak<engine::CanvasGroup> cgThis;  // taken on the first frame when not set
    engine::Weak<engine::CanvasGroup> cgConfirmQuit;
    engine::Weak<engine::CanvasGroup> cgControl;
    engine::Weak<engine::CanvasGroup> cgSetting;
    engine::Weak<engine::CanvasGroup> cgRate;
    engine::Weak<engine::Text> txtNotifiConfirmQuit;
    // The confirmation's term; the scene's default stays for modes without one.
    std::string confirmTerm = "WARNINGQUIT";
    // The fight's pause button: the back key presses it (so it opens the popup
    // only when the button itself could be pressed).
    engine::Weak<engine::GameObject> pauseButton;

    // Button handlers.
    void OpenPopupPause();
    void ResumeGame();
    void QuitGamePlay();
    void ClickYesQuit();
    void ClickNoQuit();
    void OpenSetting();
    void CloseSetting();
    void OpenRate();
    void CloseRate();
    void ShowControlPanel();
    void CloseControl();

    // The confirmation's term for a fight mode (empty: keep the current one).
    static const char* ConfirmTermOf(FightMode mode);
    // Alpha 1 and blocking input, or alpha 0 and letting input through, at once.
    static void Show(engine::CanvasGroup* group);
    static void Hide(engine::CanvasGroup* group);
    static bool IsShown(const engine::CanvasGroup* group);

    // The back key closes the topmost panel (settings, rating, controls, the
    // quit confirmation as "No"), else resumes an open popup, else presses the
    // pause button.
    void OnBackKey();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetConfirmTerm(const std::string& term);
};
