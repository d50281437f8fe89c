#pragma once
// The home scene's root panel and its panel stack. Every panel opens through
// PushStack: at most one popup is open, always on top, and a new popup
// replaces it; a full panel hides the one below, or re-shows an entry
// already in the stack whose non-empty title equals its own. BackClick
// closes the top entry (at the root it opens the quit popup). The menu also
// shows the top entry's title, the back button while a full panel other than
// the root is open, and the touch effect at every press.
//
// It takes the game-state object's MainMenu slot on its first frame.
#include <string>
#include <vector>

#include "engine/core/Routine.h"

#include "game/core/slots/MainMenuPanels.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/PanelBase.h"
#include "game/menus/panels/SelectModeSlot.h"

namespace engine {
class Button;
class GameObject;
class LocalizedText;
class SkeletonGraphic;
}  // namespace engine
class AchievementQuestController;
class DailyRewardController;

// The root panel: its own canvas group is the stack's bottom entry. (The
// settings panel and the cloud-save prompt, reached through the base, open
// through the PanelBase on their objects.)
class MainMenuCanvas : public MainMenuPanels {
public:
    // The current home scene's menu (the game state's MainMenu slot), or null.
    static MainMenuCanvas* Current();
    // The panel on a component's object, or null.
    static PanelBase* PanelOf(const engine::Component* c);

    engine::CanvasGroup* cgThis = nullptr;

    static constexpr const char* kSpinPanelName = "LuckySpinPanel";
    static constexpr const char* kTouramentPanelName = "TouramentUIPanel";
    static constexpr const char* kTouchAnimation = "tap";

    // Feature panels, set by the scene.
    AchievementQuestController* achievementQuestController = nullptr;
    PanelBase* shopController = nullptr;
    PanelBase* collectionController = nullptr;
    PanelBase* panelQuitGame = nullptr;
    DailyRewardController* dailyRewardController = nullptr;
    PanelBase* spinController = nullptr;
    SelectModeSlot* selectModeController = nullptr;
    PanelBase* touramentController = nullptr;
    PanelBase* popupRequestLogin = nullptr;
    PanelBase* panelGift = nullptr;

    engine::Button* btnGift = nullptr;
    engine::GameObject* objNotifiGift = nullptr;

    // The open panels, the root at the front (the top is the back).
    std::vector<ClassStack> stackCanvasGroup;
    engine::GameObject* objBackClick = nullptr;
    engine::LocalizedText* txtTitleTopPanel = nullptr;
    engine::SkeletonGraphic* skeletonGraphic_Effect_Touch = nullptr;

    void PushStack(engine::CanvasGroup* cg, int type, const std::string& title);
    void BackClick();

    // Home-screen buttons.
    void OpenShopPanel();
    // 1 opens the quests tab, 0 the achievements tab.
    void OpenAchievementQuestPanel(int IdScene);
    void OpenCollectionPanel();
    void OpenSettingPanel();
    void OpenSpinPanel();
    void OpenSelectModePanel();
    void OpenGiftPanel();
    void Sound_Button_Click();

    const ClassStack* Top() const { return stackCanvasGroup.empty() ? nullptr : &stackCanvasGroup.back(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static void PlaySound(const char* clip);
    static void Open(PanelBase* panel, int type);
    void SetBackButton(bool shown);
    void SetTitle(const std::string& title);
    void ReopenModePanel();
    engine::Routine IEShowDaily();
    void CheckRequestLogin();
};
