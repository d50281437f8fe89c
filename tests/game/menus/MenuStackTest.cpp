// The panel stack of the home scene, driven through its real buttons.
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "game/core/DateTime.h"
#include "game/core/ManagerFightMode.h"
#include "game/scenes/HomeMenuLayout.h"
#include "engine/input/Input.h"
#include "engine/storage/Json.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"

namespace {

class MenuStackTest : public HomeFixture {};

// A screen that can hold Back (as a turning wheel does) and hears when Back leaves it.
class BusyPanel : public PanelBase {
public:
    bool busy = false;
    int backs = 0;
    bool IsBusy() const override { return busy; }
    void OnBackClick() override { ++backs; }
};

TEST_F(MenuStackTest, TheHomeScreenOpensAsTheRootWithNoTitleAndNoBackButton) {
    EXPECT_EQ(Depth(), 1);
    EXPECT_EQ(TopName(), "MainMenuCanvas");
    EXPECT_TRUE(Shown("MainMenuCanvas"));
    EXPECT_EQ(TopBarTerm(), "NULL");
    EXPECT_EQ(TextOf("TopBar/Title"), "");
    EXPECT_FALSE(BackButtonShown());
    // The wallet shows the stored balances.
    EXPECT_EQ(TextOf("TopBar/Coins/Value"), engine::FloatText(state->UserEmpty.golds));
    EXPECT_EQ(TextOf("TopBar/Gems/Value"), engine::FloatText(state->UserEmpty.gems));
}

TEST_F(MenuStackTest, AFullPanelHidesTheOneBelowAndBackComesHome) {
    ASSERT_EQ(Click("MainMenuCanvas/ButtonShop"), engine::ClickResult::Clicked);
    EXPECT_EQ(Depth(), 2);
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_FALSE(Shown("MainMenuCanvas"));
    EXPECT_EQ(TopBarTerm(), "SHOP");
    EXPECT_EQ(TextOf("TopBar/Title"), "Shop");
    EXPECT_TRUE(BackButtonShown());

    ASSERT_EQ(Click("TopBar/BackButton"), engine::ClickResult::Clicked);
    EXPECT_EQ(Depth(), 1);
    EXPECT_FALSE(Shown("ShopPanel"));
    EXPECT_TRUE(Shown("MainMenuCanvas"));
    EXPECT_FALSE(BackButtonShown());
    EXPECT_EQ(TopBarTerm(), "NULL");
}

TEST_F(MenuStackTest, OnePopupAtATimeAndTheFullPanelBelowStaysShown) {
    Click("MainMenuCanvas/ButtonShop");
    menu->OpenSettingPanel();
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(Depth(), 3);
    // A second popup replaces the first.
    menu->OpenGiftPanel();
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_TRUE(Shown("PanelGift"));
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(Depth(), 3);
    // A full panel drops the popup; the shop beneath stays in the stack under the new panel.
    menu->OpenSpinPanel();
    EXPECT_FALSE(Shown("PanelGift"));
    EXPECT_TRUE(Shown("LuckySpinPanel"));
    EXPECT_EQ(Depth(), 3);
    EXPECT_EQ(TopBarTerm(), "LUCKYSPIN");
    // Back from a popup to a full panel re-shows that panel with its title.
    menu->OpenGiftPanel();
    ASSERT_EQ(Click("PanelGift/Box/Close"), engine::ClickResult::Clicked);
    EXPECT_TRUE(Shown("LuckySpinPanel"));
    EXPECT_EQ(TopBarTerm(), "LUCKYSPIN");
    menu->BackClick();
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(TopBarTerm(), "SHOP");
}

TEST_F(MenuStackTest, AFullPanelWhoseTitleIsOpenIsReshownNotPushed) {
    menu->OpenShopPanel();
    menu->OpenCollectionPanel();
    menu->OpenShopPanel();
    EXPECT_EQ(Depth(), 3);
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_FALSE(Shown("CollectionPanel"));
    // Kept as it is: the top bar keeps the former title, and the next Back
    // pops the hidden collection entry while the shop stays on screen.
    EXPECT_EQ(TopBarTerm(), "COLLECTION");
    menu->BackClick();
    EXPECT_EQ(Depth(), 2);
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(TopBarTerm(), "SHOP");
}

TEST_F(MenuStackTest, BackAtTheRootAndTheBackKeyOpenTheQuitPopupOnce) {
    menu->BackClick();
    EXPECT_TRUE(Shown("PanelQuitGame"));
    EXPECT_EQ(Depth(), 2);
    menu->BackClick();
    EXPECT_EQ(Depth(), 1);

    engine::Input::PressBack();
    Step();
    EXPECT_TRUE(Shown("PanelQuitGame"));
    EXPECT_EQ(Depth(), 2);
    Step(5);  // no new press: it stays open, once
    EXPECT_EQ(Depth(), 2);
    // Deeper in, the back key goes back one step, as the button does.
    engine::Input::PressBack();
    Step();
    EXPECT_EQ(Depth(), 1);
    menu->OpenCollectionPanel();
    engine::Input::PressBack();
    Step();
    EXPECT_EQ(Depth(), 1);
    EXPECT_TRUE(Shown("MainMenuCanvas"));
}

TEST_F(MenuStackTest, EveryHomeButtonOpensAScreenWithAWayBack) {
    struct Case {
        const char* button;
        const char* panel;
        const char* way;  // the control that goes back
    };
    const Case cases[] = {
        {"ButtonPlay", "SelectModePanel", "TopBar/BackButton"},
        {"ButtonQuest", "AchievementQuestPanel", "TopBar/BackButton"},
        {"ButtonAchievement", "AchievementQuestPanel", "TopBar/BackButton"},
        {"ButtonCollection", "CollectionPanel", "TopBar/BackButton"},
        {"ButtonShop", "ShopPanel", "TopBar/BackButton"},
        {"ButtonSpin", "LuckySpinPanel", "TopBar/BackButton"},
        {"ButtonGift", "PanelGift", "PanelGift/Box/Close"},
        {"ButtonSetting", "SettingPanel", "SettingPanel/Box/Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_EQ(Click(std::string("MainMenuCanvas/") + c.button), engine::ClickResult::Clicked);
        EXPECT_EQ(TopName(), c.panel);
        EXPECT_TRUE(Shown(c.panel));
        ASSERT_EQ(Click(c.way), engine::ClickResult::Clicked);
        EXPECT_EQ(Depth(), 1);
        EXPECT_TRUE(Shown("MainMenuCanvas"));
        EXPECT_EQ(Click(std::string("MainMenuCanvas/") + c.button) , engine::ClickResult::Clicked);
        // The back key is a way back too.
        engine::Input::PressBack();
        Step();
        EXPECT_EQ(Depth(), 1);
    }
    // The popups opened from elsewhere have their own way back as well.
    struct Way {
        const char* popup;
        std::vector<const char*> clicks;
    };
    const Way ways[] = {
        {"PanelQuitGame", {"Box/Close"}},
        {"PopupRequestLogin", {"Box/Close"}},
        // Cancel shows its notice, whose OK goes back.
        {"PopupLoadedGpCloudPanel", {"Box/ButtonCancel", "PopupCancelLoginGG/Box/ButtonOK"}},
        {"PopupCancelLoginGG", {"Box/ButtonOK"}},
        {"PopupReward", {"Box/Close"}},
        {"PopupConfirm", {"Box/Close"}},
        {"PopupNotEnoughMoney", {"Box/Close"}},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.popup);
        Object(w.popup)->GetComponent<PanelBase>()->OpenPanel(1);
        Step();
        for (const char* click : w.clicks) {
            const std::string path = std::string(click).rfind("Box/", 0) == 0 ? std::string(w.popup) + "/" + click : click;
            ASSERT_EQ(Click(path), engine::ClickResult::Clicked);
        }
        EXPECT_EQ(Depth(), 1);
    }
}

TEST_F(MenuStackTest, TheSignInRequestIsOfferedOnceWhenTheRatingCounterIsAMultipleOfFour) {
    // Offered only when no daily reward is due: the last one was claimed now.
    state->m_dailyRewardData.dayLast = DateTime::Now().ToString();
    state->UserEmpty.numberShowRate = 3;
    ReloadHome();
    EXPECT_EQ(Depth(), 1);
    state->UserEmpty.numberShowRate = 4;
    ReloadHome();
    EXPECT_EQ(TopName(), "PopupRequestLogin");
    EXPECT_EQ(engine::Prefs::GetInt("ClickedLoginGooglePlay"), 1);
    menu->BackClick();
    ReloadHome();
    EXPECT_EQ(Depth(), 1);
}

TEST_F(MenuStackTest, TheSpinPanelHoldsBackWhileBusyAndTheTournamentHearsItsBack) {
    auto make = [&](const char* name) {
        auto* go = engine::GameObject::Create(name, &engine::GameObject::Find("HomeCanvas")->transform());
        return go->AddComponent<BusyPanel>();
    };
    BusyPanel* spin = make(MainMenuCanvas::kSpinPanelName);
    BusyPanel* tourament = make(MainMenuCanvas::kTouramentPanelName);
    spin->OpenPanel(0);
    spin->busy = true;
    menu->BackClick();
    EXPECT_EQ(Depth(), 2);
    EXPECT_TRUE(spin->IsShown());
    spin->busy = false;
    menu->BackClick();
    EXPECT_EQ(Depth(), 1);
    EXPECT_EQ(spin->backs, 0);  // only the tournament screen's back is reported
    tourament->OpenPanel(0);
    menu->BackClick();
    EXPECT_EQ(tourament->backs, 1);
    EXPECT_FALSE(tourament->IsShown());
}

TEST_F(MenuStackTest, BackHomeAfterAVersusFightTheVersusScreenIsOpenOverTheModeSelection) {
    auto* modes = ObjectPooling::ManagerFightMode.Get();
    modes->SetFightMode(FightMode::VersusMode);
    modes->isVersusLoadPanel = true;
    ReloadHome();
    // The versus screen is open on top of the mode selection.
    EXPECT_EQ(TopName(), "VersusPanel");
    EXPECT_EQ(Depth(), 3);
    EXPECT_EQ(menu->stackCanvasGroup[1].PanelName(), "SelectModePanel");
    EXPECT_EQ(state->idNpcChoose, 0);
    // Without the flag the home screen opens at its root.
    modes->isVersusLoadPanel = false;
    ReloadHome();
    EXPECT_EQ(Depth(), 1);
}

TEST_F(MenuStackTest, TheAuthoredLayoutHasEveryWidgetTheMenusName) {
    std::vector<std::string> problems;
    engine::GameObject* copy = HomeMenuLayout::Build(problems);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(problems.empty()) << problems.front();
    engine::DestroyImmediate(copy);
}

TEST_F(MenuStackTest, EveryTermOfTheHomeScreenExistsInBothLanguages) {
    std::vector<std::string> terms;
    std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
        if (node.is_object()) {
            if (auto it = node.find("term"); it != node.end() && !it->get<std::string>().empty()) terms.push_back(*it);
            for (const auto& [key, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value);
        }
    };
    std::ifstream in(HomeMenuLayout::LayoutPath());
    walk(nlohmann::ordered_json::parse(in));
    std::vector<engine::GameObject*> stack{engine::GameObject::Find("HomeCanvas")};
    while (!stack.empty()) {
        engine::GameObject* go = stack.back();
        stack.pop_back();
        if (auto* panel = go->GetComponent<PanelBase>(); panel && !panel->strTitle.empty()) terms.push_back(panel->strTitle);
        for (auto* child : go->transform().children()) stack.push_back(&child->gameObject());
    }
    EXPECT_GT(terms.size(), 30u);
    auto& locale = engine::Localization::Current();
    for (const char* language : {engine::Localization::English, engine::Localization::Vietnamese}) {
        locale.SetCurrentLanguage(language);
        for (const auto& term : terms) EXPECT_TRUE(locale.HasTerm(term)) << language << ": " << term;
    }
    locale.SetCurrentLanguage(engine::Localization::English);
}

TEST_F(MenuStackTest, TheTouchEffectPlaysWhereThePointerGoesDown) {
    engine::Input::SetPointer(300, 200, true);
    Step();
    auto* touch = Part<engine::SkeletonGraphic>("TouchEffect");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->skeleton().currentAnimationName(0), "tap");
    const engine::Vector2 c = touch->rectTransform().CanvasRect().center();
    EXPECT_NEAR(c.x, 300, 0.5f);
    EXPECT_NEAR(c.y, 200, 0.5f);
    engine::Input::SetPointer(300, 200, false);
    Step();
}

}  // namespace
