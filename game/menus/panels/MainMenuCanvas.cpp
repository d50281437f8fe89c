/*
 * Keeps one vector of open panels in step with what is on screen: PanelBase::OpenPanel prepares a
 * panel and hands it to PushStack, and BackClick takes the top entry off again. Start publishes
 * this menu, pushes its own canvas group as the root and then reopens the mode screens; a panel
 * opened before that would find no menu to join. The daily reward waits in a coroutine until the
 * stack is back to the root. Update feeds the back key into the same stack as the back button.
 */
#include "game/menus/panels/MainMenuCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/MyFireBaseRemoteConfig.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/core/slots/RatingPopup.h"
#include "game/menus/daily/DailyRewardController.h"
#include "game/menus/missions/AchievementQuestController.h"
#include "game/core/slots/SettingsPanel.h"

// The cast also gives null when the slot holds a menu of another class.
MainMenuCanvas* MainMenuCanvas::Current() { return dynamic_cast<MainMenuCanvas*>(ObjectPooling::MainMenu.Get()); }

PanelBase* MainMenuCanvas::PanelOf(const engine::Component* c) { return c ? c->GetComponent<PanelBase>() : nullptr; }

void MainMenuCanvas::Awake() {
    // Start pushes this group as the root entry, so it has to exist by then.
    cgThis = GetComponent<engine::CanvasGroup>();
    if (!cgThis) cgThis = gameObject().AddComponent<engine::CanvasGroup>();
}

void MainMenuCanvas::PlaySound(const char* clip) {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(clip);
}

void MainMenuCanvas::Open(PanelBase* panel, int type) {
    if (panel) panel->OpenPanel(type);
}

void MainMenuCanvas::SetBackButton(bool shown) {
    if (objBackClick) objBackClick->SetActive(shown);
}

void MainMenuCanvas::SetTitle(const std::string& title) {
    if (txtTitleTopPanel) txtTitleTopPanel->SetTerm(title.empty() ? ClassStack::kNoTitle : title);
}

// With the stack at root, shop, popup: a second popup gives root, shop, second popup, and the shop
// stays visible. A full panel X instead gives root, shop, X with the shop hidden. The caller's
// panel must be prepared already, because it becomes visible here.
void MainMenuCanvas::PushStack(engine::CanvasGroup* cg, int type, const std::string& title) {
    ClassStack entry(cg, type, title);
    if (!stackCanvasGroup.empty() && stackCanvasGroup.back().IsPopup()) {
        // A popup gives way to whatever comes next.
        stackCanvasGroup.back().Hide();
        stackCanvasGroup.pop_back();
    }
    if (!stackCanvasGroup.empty()) {
        ClassStack& top = stackCanvasGroup.back();
        // A full panel opened from a popup (the settings' gift-code panel)
        // hides the full panel under that popup like any other and shows Back.
        if (!top.IsPopup() && !entry.IsPopup()) {
            // Hidden before the search below, so opening the panel that is already on top hides
            // it, finds its own title and shows it again. A stack of root and A then stays two
            // deep.
            top.Hide();
            SetBackButton(true);
            if (!title.empty()) {
                for (auto it = stackCanvasGroup.rbegin(); it != stackCanvasGroup.rend(); ++it) {
                    if (it->title != title) continue;
                    // Re-shown in place: the entries above stay in the stack, hidden, and the title stays.
                    ClassStack::SetShown(it->cg.Get(), true);
                    ENGINE_TRACE("panel_reshow", {"panel", it->PanelName()});
                    return;
                }
            }
        }
    }
    // A popup changes the title too, an empty one giving kNoTitle; BackClick puts back the title
    // of the full panel below.
    SetTitle(title);
    ClassStack::SetShown(cg, true);
    stackCanvasGroup.push_back(std::move(entry));
    ENGINE_TRACE("panel_open", {"panel", stackCanvasGroup.back().PanelName()}, {"popup", type == ClassStack::kPopup},
                 {"depth", static_cast<int>(stackCanvasGroup.size())});
}

void MainMenuCanvas::BackClick() {
    PlaySound("turnOffPopup");
    // One entry means the root alone, which is never popped, so after the pop further down there
    // is still an entry to return to.
    if (stackCanvasGroup.size() < 2) {
        Open(panelQuitGame, ClassStack::kPopup);
        return;
    }
    // A copy, because pop_back destroys the entry while its panel is still needed for the hook,
    // the hiding and the trace.
    ClassStack top = stackCanvasGroup.back();
    auto* panel = top.cg ? top.cg->GetComponent<PanelBase>() : nullptr;
    // Tested before anything is popped, so a refused Back leaves both the stack and the screen as
    // they were.
    if (top.PanelName() == kSpinPanelName && panel && panel->IsBusy()) return;
    stackCanvasGroup.pop_back();
    if (top.PanelName() == kTouramentPanelName && panel) panel->OnBackClick();
    top.Hide();
    ENGINE_TRACE("panel_back", {"panel", top.PanelName()}, {"depth", static_cast<int>(stackCanvasGroup.size())});
    const ClassStack& now = stackCanvasGroup.back();
    // After a popup closes, the full panel under it was visible all along, and Show merely
    // restores its title; after a full panel closes, Show also makes the lower one visible again.
    if (!now.IsPopup()) {
        if (stackCanvasGroup.size() == 1) SetBackButton(false);
        now.Show(txtTitleTopPanel);
    }
}

void MainMenuCanvas::OpenShopPanel() { Open(shopController, ClassStack::kFullPanel); }

void MainMenuCanvas::OpenAchievementQuestPanel(int IdScene) {
    if (achievementQuestController) {
        achievementQuestController->OpenPanel(ClassStack::kFullPanel);
        // Runs after the open, whose own preparation step takes no tab number, so the requested
        // tab is the last one applied.
        achievementQuestController->FirstOpenPanel(IdScene);
    }
    Sound_Button_Click();
}

void MainMenuCanvas::OpenCollectionPanel() {
    Open(collectionController, ClassStack::kFullPanel);
    Sound_Button_Click();
}

void MainMenuCanvas::OpenSettingPanel() {
    // Prepares the settings component itself; the open that follows goes through the PanelBase
    // found on the same object, and does nothing if there is none.
    if (settingController) settingController->FirstOpenPanel();
    Open(PanelOf(settingController), ClassStack::kPopup);
    Sound_Button_Click();
}

void MainMenuCanvas::OpenSpinPanel() {
    Open(spinController, ClassStack::kFullPanel);
    Sound_Button_Click();
}

void MainMenuCanvas::OpenSelectModePanel() { Open(selectModeController, ClassStack::kFullPanel); }

void MainMenuCanvas::OpenGiftPanel() {
    Sound_Button_Click();
    Open(panelGift, ClassStack::kPopup);
}

void MainMenuCanvas::Sound_Button_Click() { PlaySound("clickButtonPopup"); }

void MainMenuCanvas::Start() {
    // Must precede every open below: PanelBase::OpenPanel finds the stack through this slot.
    ObjectPooling::MainMenu = this;
    auto* state = ObjectPooling::THIS.Get();
    if (auto* remote = ObjectPooling::FirebaseRemote.Get(); remote && state && state->isLoadedFirebaseRemote)
        remote->FetchFireBase();
    if (state) state->idNpcChoose = 0;
    if (auto* sound = ObjectPooling::SoundManager.Get(); sound && engine::Prefs::HasKey("Tutorial"))
        sound->PlaySoundBG(sound->mainMenuBGM, true);
    stackCanvasGroup.clear();
    SetBackButton(false);
    // The root goes in first and with an empty title, so the re-show search in PushStack cannot
    // match it.
    PushStack(cgThis, ClassStack::kFullPanel, "");
    ReopenModePanel();
    StartCoroutine(IEShowDaily());
}

// Brings the player back to where the last fight was started. The versus and story screens need
// their load flag as well as the matching mode; the tournament needs its own flag in the game
// state.
void MainMenuCanvas::ReopenModePanel() {
    auto* modes = ObjectPooling::ManagerFightMode.Get();
    if (!modes) return;
    auto* state = ObjectPooling::THIS.Get();
    const bool versus = modes->isVersusLoadPanel && modes->fightMode == FightMode::VersusMode;
    const bool story = modes->isStoryLoadPanel && modes->fightMode == FightMode::StoryMode;
    const bool tourament =
        modes->fightMode == FightMode::Tourament && state && state->touramentData.isFirtClickGoTourament;
    if ((versus || story || tourament) && selectModeController) {
        // The selection goes under the mode's screen, so Back leads from the screen to the
        // selection and then to the root. A mode without a screen leaves just the selection open.
        Open(selectModeController, ClassStack::kFullPanel);
        Open(selectModeController->ModeScreen(modes->fightMode), ClassStack::kFullPanel);
    }
    if (selectModeController) {
        // Done even when no panel was reopened, so the selection already matches the current mode
        // when the player opens it.
        selectModeController->ToggleModeClick(static_cast<int>(modes->fightMode));
        selectModeController->SetToggleState(static_cast<int>(modes->fightMode));
    }
}

engine::Routine MainMenuCanvas::IEShowDaily() {
    if (!engine::Prefs::HasKey("Tutorial")) co_return;
    // The login request is considered only when no daily reward is due, which keeps the two popups
    // from competing.
    if (!dailyRewardController || !dailyRewardController->IsCanGetDaily()) {
        CheckRequestLogin();
        co_return;
    }
    // Shown once only the root is open (the reopened mode screens or the player's panels closed).
    while (stackCanvasGroup.size() > 1) co_await engine::NextFrame();
    dailyRewardController->Show_DailyReward();
}

void MainMenuCanvas::CheckRequestLogin() {
    auto* modes = ObjectPooling::ManagerFightMode.Get();
    if (!modes || modes->fightMode == FightMode::Tourament) return;
    auto* state = ObjectPooling::THIS.Get();
    auto* ads = ObjectPooling::GoogleMobileAdsController.Get();
    if (!state || !ads) return;
    const int rate = state->UserEmpty.numberShowRate;
    // Passes at 4, 8, 12 and so on, but not at 0 or 5, and only until the key has been stored.
    if (rate == 0 || rate % 4 != 0 || engine::Prefs::HasKey("ClickedLoginGooglePlay")) return;
    // The rating popup counts as shown only when its canvas group is visible.
    const auto* rateGroup = ads->popupRate ? ads->popupRate->GetComponent<engine::CanvasGroup>() : nullptr;
    if (rateGroup && rateGroup->alpha() > 0) return;
    // Stored when the prompt is put up, not when the player answers, so dismissing it also ends
    // the asking.
    engine::Prefs::SetInt("ClickedLoginGooglePlay", 1);
    Open(popupRequestLogin, ClassStack::kPopup);
}

void MainMenuCanvas::Update() {
    if (engine::Input::GetBackDown()) {
        // At the root the back key asks to quit (the push makes the stack two deep, so once);
        // deeper it goes back one step, as the back button does.
        if (stackCanvasGroup.size() == 1) Open(panelQuitGame, ClassStack::kPopup);
        else if (stackCanvasGroup.size() > 1) BackClick();
    }
    if (engine::Input::GetPointerDown() && skeletonGraphic_Effect_Touch) {
        auto& rt = skeletonGraphic_Effect_Touch->rectTransform();
        const engine::Vector2 at{engine::Input::PointerX(), engine::Input::PointerY()};
        // Placed by its centre in canvas pixels.
        const engine::Rect r = rt.CanvasRect();
        // Shifts by the gap between the press and the current centre: a centre at (100, 100) and a
        // press at (140, 90) move it by (40, -10), whatever its anchored position was.
        rt.SetAnchoredPosition(rt.anchoredPosition() + (at - r.center()));
        skeletonGraphic_Effect_Touch->skeleton().SetAnimation(0, kTouchAnimation, false);
    }
}
