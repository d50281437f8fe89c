/*
 * Moves between the pause panels by switching canvas groups, whose alpha doubles as the record of
 * what is open. Opening claims the Pause entry of the time-scale owner; resuming, quitting or
 * destroying the popup gives it up. The confirmation and the controls replace the pause panel and
 * bring it back when closed, while settings and rating open over it. The fight mode chooses the
 * confirmation's wording and which saved choices are cleared on quitting.
 */
#include "game/fight/hud/PopupPauseController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/core/slots/SettingsPanel.h"
#include "game/fight/manager/GameManager.h"
#include "game/core/ManagerFightMode.h"
#include "game/fight/manager/TimeScaleOwner.h"

namespace {

void ClickSound() {
    if (SoundManager* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(sound->Clip("clickButtonPopup"));
}

}  // namespace

// Takes null so that callers can pass a weak reference's result unchecked. The object stays active
// throughout; only its alpha and raycast blocking change.
void PopupPauseController::Show(engine::CanvasGroup* group) {
    if (!group) return;
    group->SetAlpha(1);
    group->blocksRaycasts = true;
}

void PopupPauseController::Hide(engine::CanvasGroup* group) {
    if (!group) return;
    group->SetAlpha(0);
    group->blocksRaycasts = false;
}

bool PopupPauseController::IsShown(const engine::CanvasGroup* group) { return group && group->alpha() > 0; }

const char* PopupPauseController::ConfirmTermOf(FightMode mode) {
    switch (mode) {
        case FightMode::StoryMode: return "WARNINGSTORY";
        case FightMode::VersusMode: return "WARNINGVERSUS";
        case FightMode::Tourament: return "WARNINGQUITTOURNAMENT";
        default: return "";
    }
}

void PopupPauseController::Start() {
    // A group assigned beforehand is kept; the component is searched for only when there is none.
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
    // Modes without a confirmation term of their own show the default one.
    SetConfirmTerm(confirmTerm);
}

void PopupPauseController::Update() {
    if (engine::Input::GetBackDown()) OnBackKey();
}

void PopupPauseController::OnBackKey() {
    // Settings and rating leave the pause panel shown beneath them, so they must be tested before
    // it, or the back key would resume the fight with a panel still open. Each press takes one
    // step: with settings open, the first closes them and the second resumes.
    if (IsShown(cgSetting.Get())) CloseSetting();
    else if (IsShown(cgRate.Get())) CloseRate();
    else if (IsShown(cgControl.Get())) CloseControl();
    else if (IsShown(cgConfirmQuit.Get())) ClickNoQuit();
    else if (IsShown(cgThis.Get())) ResumeGame();
    else if (engine::GameObject* button = pauseButton.Get()) engine::UI::System().ClickObject(button);
}

// After a quit, ReleaseAll has already given up the pause, so the test finds nothing left to
// release here.
void PopupPauseController::OnDestroy() {
    // A popup that goes with its scene while open leaves no frozen time behind.
    if (TimeScaleOwner::Holds(TimeScaleWriter::Pause)) TimeScaleOwner::Release(TimeScaleWriter::Pause);
}

void PopupPauseController::SetConfirmTerm(const std::string& term) {
    // Start passes confirmTerm itself, and assigning a string to itself leaves it unchanged.
    confirmTerm = term;
    if (engine::Text* text = txtNotifiConfirmQuit.Get()) text->SetText(engine::Localization::Current().GetTerm(term));
}

void PopupPauseController::OpenPopupPause() {
    ClickSound();
    Show(cgThis.Get());
    // The pause wins over every other writer until it is released.
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    ENGINE_TRACE("pause", {"action", "open"});
}

void PopupPauseController::ResumeGame() {
    ClickSound();
    // Gives up only the pause's own entry, so holds by other writers stay in force.
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
    Hide(cgThis.Get());
    ENGINE_TRACE("pause", {"action", "resume"});
}

void PopupPauseController::QuitGamePlay() {
    ClickSound();
    const FightMode mode = ManagerFightMode::CurrentFightMode();
    // Training leaves at once without asking, which is why ConfirmTermOf needs no term for it.
    if (mode == FightMode::Training) {
        ClickYesQuit();
        return;
    }
    Show(cgConfirmQuit.Get());
    Hide(cgThis.Get());
    // An empty term keeps the text already shown. A term that is set stays in confirmTerm until
    // another replaces it.
    if (const std::string term = ConfirmTermOf(mode); !term.empty()) SetConfirmTerm(term);
    ENGINE_TRACE("pause", {"action", "confirm_quit"});
}

void PopupPauseController::ClickNoQuit() {
    ClickSound();
    Hide(cgConfirmQuit.Get());
    Show(cgThis.Get());
}

void PopupPauseController::ClickYesQuit() {
    ClickSound();
    ObjectPooling* state = ObjectPooling::THIS.Get();
    // Only versus and tournament have state to reset here; the other modes go straight on to
    // leaving the fight.
    switch (ManagerFightMode::CurrentFightMode()) {
        case FightMode::VersusMode:
            if (state) state->ResetVersusIdChar();
            break;
        case FightMode::Tourament:
            if (state) state->touramentData.ClearTourament();
            break;
        default: break;
    }
    StopAllCoroutines();
    if (GameManager* gm = GameManager::THIS.Get()) gm->QuitGame();
    // Drops every writer's hold, not just the pause, so that no time scale from the fight carries
    // over into the home scene. It follows QuitGame, so a hold taken during that call is dropped
    // too.
    TimeScaleOwner::ReleaseAll();
    ENGINE_TRACE("pause", {"action", "quit"});
    if (LoadingScene* loading = ObjectPooling::LoadingScene.Get()) {
        loading->LoadNewScene(LoadingScene::HomeScene);
    } else {
        // Without the loading screen the home scene is loaded directly, so quitting still leaves
        // the fight.
        engine::Log::Warn("no loading screen: loading \"{}\" directly", LoadingScene::HomeScene);
        engine::Runtime::Current().scenes().LoadScene(LoadingScene::HomeScene);
    }
}

void PopupPauseController::OpenSetting() {
    ClickSound();
    engine::CanvasGroup* group = cgSetting.Get();
    Show(group);
    // The settings component is looked up on the group's own object, and its first panel is chosen
    // again at each opening.
    if (group)
        if (SettingsPanel* settings = group->GetComponent<SettingsPanel>()) settings->FirstOpenPanel();
}

void PopupPauseController::CloseSetting() {
    ClickSound();
    Hide(cgSetting.Get());
}

void PopupPauseController::OpenRate() {
    ClickSound();
    Show(cgRate.Get());
}

void PopupPauseController::CloseRate() {
    ClickSound();
    Hide(cgRate.Get());
}

void PopupPauseController::ShowControlPanel() {
    ClickSound();
    Show(cgControl.Get());
    // Hiding the pause panel doesn't release the time scale, so the fight stays frozen while the
    // controls are shown.
    Hide(cgThis.Get());
}

void PopupPauseController::CloseControl() {
    ClickSound();
    Hide(cgControl.Get());
    Show(cgThis.Get());
}
