// The gift panel and the gift codes through the real home screen, with the
// remote values as the local remote configuration fetches them: a gift
// offered once per amount or fighter and paid once, and codes typed into the
// text field (case-insensitive, used once, only the published one).
#include <fstream>
#include <string>

#include "HomeFixture.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/MyFireBaseRemoteConfig.h"
#include "game/menus/gift/GiftCodeController.h"
#include "game/menus/gift/GiftCodeData.h"
#include "game/menus/gift/PanelGift.h"

namespace {

class GiftTest : public HomeFixture {
protected:
    // Publishes remote values, fetches them, and starts the home scene again
    // (the gift offer is decided once per home scene).
    void Publish(const std::string& json) {
        std::ofstream(dir / "remote_config.json") << json;
        auto* remote = ObjectPooling::FirebaseRemote.Get();
        ASSERT_NE(remote, nullptr);
        for (int i = 0; i < 300 && !state->isLoadedFirebaseRemote; ++i) Step();
        remote->FetchFireBase();
        for (int i = 0; i < 8; ++i) {
            if (auto* local = dynamic_cast<engine::LocalRemoteConfig*>(services->RemoteConfig())) local->WaitIdle();
            Step();
        }
        ASSERT_TRUE(state->isLoadedFirebaseRemote);
        ReloadHome();
        Step(30);  // the offer check waits 0.2 s
        gift = PanelGift::THIS.Get();
        ASSERT_NE(gift, nullptr);
    }
    bool Offered() const { return gift->btnGift->interactable() && Object("PanelGift/Box/ButtonWatch/Dot")->activeSelf(); }
    void WatchGift() {
        ASSERT_EQ(Click("MainMenuCanvas/ButtonGift"), engine::ClickResult::Clicked);
        Step();
        ASSERT_TRUE(Shown("PanelGift"));
        ASSERT_EQ(Click("PanelGift/Box/ButtonWatch"), engine::ClickResult::Clicked);
        for (int i = 0; i < 400 && gift->btnGift->interactable(); ++i) Step();
        Step(60);
    }
    // The code typed into the field (focused by a click) and confirmed by a click.
    std::string Redeem(const std::string& code) {
        EXPECT_EQ(Click("GiftCodePanel/Code"), engine::ClickResult::Clicked);
        auto* field = Part<engine::InputField>("GiftCodePanel/Code");
        field->SetTextWithoutNotify("");
        engine::Input::TypeText(code);
        Step();
        EXPECT_EQ(field->text(), code);
        EXPECT_EQ(Click("GiftCodePanel/ButtonConfirm"), engine::ClickResult::Clicked);
        return Part<engine::LocalizedText>("GiftCodePanel/Infor")->term();
    }
    void OpenCodePanel() {
        ASSERT_EQ(Click("MainMenuCanvas/ButtonSetting"), engine::ClickResult::Clicked);
        Step();
        ASSERT_EQ(Click("SettingPanel/Box/ButtonGiftCode"), engine::ClickResult::Clicked);
        Step();
        ASSERT_TRUE(Shown("GiftCodePanel"));
        EXPECT_EQ(TopBarTerm(), "GIFTCODE");
        EXPECT_EQ(Part<engine::LocalizedText>("GiftCodePanel/Infor")->term(), "ENTERYOURCODE");
    }
    float& Coins() { return state->UserEmpty.golds; }
    float& Gems() { return state->UserEmpty.gems; }

    PanelGift* gift = nullptr;
};

TEST_F(GiftTest, ACoinGiftIsOfferedOncePerAmountAndPaidOnce) {
    Publish(R"({"TypeGift":1,"Gold":200})");
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(Object("MainMenuCanvas/ButtonGift/objNotifiGift")->activeSelf());
    EXPECT_TRUE(Object("PanelGift/Box/GoldGem")->activeSelf());
    EXPECT_EQ(TextOf("PanelGift/Box/GoldGem/Value"), "200");
    Coins() = 0;
    WatchGift();
    EXPECT_FLOAT_EQ(Coins(), 200);
    EXPECT_EQ(engine::Prefs::GetInt(PanelGift::kGoldKey), 200);
    EXPECT_FALSE(Shown("PanelGift"));
    EXPECT_FALSE(Object("MainMenuCanvas/ButtonGift/objNotifiGift")->activeSelf());
    gift->RewardAdsGolds();  // a second result pays nothing
    EXPECT_FLOAT_EQ(Coins(), 200);

    Publish(R"({"TypeGift":1,"Gold":200})");
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(Object("PanelGift/Box/NoGift")->activeSelf());
    // The gift panel still opens and closes.
    Click("MainMenuCanvas/ButtonGift");
    Step();
    EXPECT_TRUE(Shown("PanelGift"));
    Click("PanelGift/Box/Close");
    Step(30);
    EXPECT_FALSE(Shown("PanelGift"));
    Publish(R"({"TypeGift":1,"Gold":300})");
    EXPECT_TRUE(Offered());
}

TEST_F(GiftTest, AFighterGiftIsOfferedOnlyWhileTheFighterIsLocked) {
    const int id = 55;  // an authored gift fighter
    ASSERT_FALSE(state->IsOwned(id));
    Publish(R"({"TypeGift":0,"Character":55})");
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(Object("PanelGift/Box/Character")->activeSelf());
    EXPECT_EQ(TextOf("PanelGift/Box/Character/Name"), state->dataCharacter.GetPrivateData(id)->strName);
    EXPECT_EQ(TextOf("PanelGift/Box/Character/HP"), "HP: " + engine::FloatText(state->dataCharacter.GetPrivateData(id)->maxHp));
    WatchGift();
    EXPECT_TRUE(state->IsOwned(id));
    EXPECT_EQ(TopName(), "PopupUnlockCharacter");
    EXPECT_FALSE(Part<engine::Button>("MainMenuCanvas/ButtonGift")->interactable());
    Publish(R"({"TypeGift":0,"Character":55})");
    EXPECT_FALSE(Offered());
}

TEST_F(GiftTest, CodesAreCaseInsensitiveUsedOnceAndOnlyThePublishedOne) {
    GiftCodeData data;
    ASSERT_TRUE(GiftCodeData::LoadAuthored());
    data = GiftCodeData::LoadAuthored().Value();
    const std::string code = data.listGiftCode[0];
    Publish(R"({"TypeGift":3,"GiftCode":")" + code + R"("})");
    OpenCodePanel();
    struct Case {
        std::string typed;
        const char* info;
    };
    const Case refused[] = {
        {"", "GIFTNULL"},
        {data.listGiftCode[1], "GIFTEXPIRED"},  // listed, not published
        {"NOSUCHCODE", "GIFTEXPIRED"},
        {"first_time_play", "GIFTEXPIRED"},  // one of the game's own keys
    };
    const int tutorialKey = engine::Prefs::GetInt("FIRST_TIME_PLAY", -1);
    for (const Case& c : refused) EXPECT_EQ(Redeem(c.typed), c.info) << c.typed;
    EXPECT_EQ(engine::Prefs::GetInt("FIRST_TIME_PLAY", -1), tutorialKey);

    // The published code typed in lower case: its coins and gems, paid once.
    Coins() = 0;
    Gems() = 0;
    std::string lower = code;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    Redeem(lower);
    ASSERT_TRUE(Shown("PopupGiftGoldGem"));
    EXPECT_EQ(engine::Prefs::GetInt(code), 1);
    EXPECT_EQ(TextOf("PopupGiftGoldGem/Box/Gold/Value"), std::to_string(data.GoldAt(0)));
    ASSERT_EQ(Click("PopupGiftGoldGem/Box/ButtonClaim"), engine::ClickResult::Clicked);
    Step(120);
    EXPECT_FLOAT_EQ(Coins(), static_cast<float>(data.GoldAt(0)));
    EXPECT_FLOAT_EQ(Gems(), static_cast<float>(data.GemAt(0)));
    EXPECT_FALSE(Shown("PopupGiftGoldGem"));
    EXPECT_EQ(Redeem(code), "GIFTEXPIRED");
    EXPECT_FLOAT_EQ(Coins(), static_cast<float>(data.GoldAt(0)));
}

TEST_F(GiftTest, ACodeRevealsItsFighterOrPaysAlsoWhenItsPopupIsClosedByBack) {
    const GiftCodeData data = GiftCodeData::LoadAuthored().Value();
    ASSERT_GT(data.listGiftCode.size(), 55u);
    const std::string fighterCode = data.listGiftCode[55];
    ASSERT_FALSE(fighterCode.empty());
    Publish(R"({"TypeGift":3,"GiftCode":")" + fighterCode + R"("})");
    OpenCodePanel();
    Redeem(fighterCode);
    EXPECT_TRUE(state->IsOwned(55));
    EXPECT_EQ(TopName(), "PopupUnlockCharacter");
    EXPECT_FALSE(Shown("GiftCodePanel"));

    // A code at the position of an owned fighter (1) pays coins and gems
    // instead; the back key closing their popup still pays.
    ASSERT_TRUE(state->IsOwned(1));
    const std::string second = data.listGiftCode[1];
    Publish(R"({"TypeGift":3,"GiftCode":")" + second + R"("})");
    OpenCodePanel();
    EXPECT_EQ(Redeem(fighterCode), "GIFTEXPIRED");  // used, and no longer published
    Coins() = 0;
    Redeem(second);
    ASSERT_TRUE(Shown("PopupGiftGoldGem"));
    engine::Input::PressBack();
    Step(120);
    EXPECT_FALSE(Shown("PopupGiftGoldGem"));
    EXPECT_FLOAT_EQ(Coins(), static_cast<float>(data.GoldAt(1)));
    // Back on the panel (and from there home).
    EXPECT_TRUE(Shown("GiftCodePanel"));
    Click("GiftCodePanel/ButtonClose");
    Step(30);
    EXPECT_FALSE(Shown("GiftCodePanel"));
}

TEST(GiftCodeDataTest, UnequalListsGiveZeroAndCodesAreLettersAndDigits) {
    GiftCodeData data;
    data.listGiftCode = {"AAA", "", "BBB"};
    data.listGoldReward = {100};
    data.listGemReward = {};
    EXPECT_EQ(data.IndexOf("BBB"), 2);
    EXPECT_EQ(data.IndexOf(""), -1);
    EXPECT_EQ(data.GoldAt(0), 100);
    EXPECT_EQ(data.GoldAt(2), 0);
    EXPECT_EQ(data.GemAt(0), 0);
    for (const char* ok : {"A1", "WELCOME2024"}) EXPECT_TRUE(GiftCodeData::IsCodeForm(ok)) << ok;
    for (const char* bad : {"", "ADS_FREE_0", "lower", "A B"}) EXPECT_FALSE(GiftCodeData::IsCodeForm(bad)) << bad;
}

}  // namespace
