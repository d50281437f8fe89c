// The shared popups: the reward popup's countdown, payouts and doubling, the
// fighter reveal, the unlock confirmation and the not-enough-money offer.
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/menus/popups/PopupConfirm.h"
#include "game/menus/popups/PopupNotEnoughMoney.h"
#include "game/menus/popups/PopupReward.h"
#include "game/menus/popups/PopupUnlockCharacter.h"

namespace {

// Drives the reward popup through the real home scene instead of a bare instance, so button paths,
// the top bar and the panel stack take part. Tests either press a button by its scene path or call
// the popup's button method directly when only the payout matters.
class PopupsTest : public HomeFixture {
protected:
    void SetUp() override {
        // Has to come first: the object lookup and `state` below both depend on the scene that the
        // base fixture prepares.
        HomeFixture::SetUp();
        popup = Object("PopupReward")->GetComponent<PopupReward>();
        ASSERT_NE(popup, nullptr);
        // Both balances start at zero, so each test can compare a payout as an absolute amount
        // rather than a difference.
        state->UserEmpty.golds = 0;
        state->UserEmpty.gems = 0;
    }
    static DayReward Daily(TypeReward type, float amount) {
        DayReward d;
        d.reward.typeReward = type;
        d.reward.valueReward = amount;
        return d;
    }
    // Takes a copy of the database quest and replaces its rewards with fixed ones, so the expected
    // sums do not depend on game data. The id must exist in the quest database, because the result
    // of `Find` is dereferenced at once. Progress is set equal to the target, which makes the
    // quest complete and ready to claim.
    Mission QuestWithRewards(int id) const {
        Mission m{*DataMissionController::THIS->questDatabase.Find(id), {}};
        m.missionData.listReward = {{TypeReward::GOLD, 100}, {TypeReward::GEM, 5}};
        m.missionProgress._idMission = id;
        m.missionProgress.typeMission = TypeMission::Quest;
        m.missionProgress.progress = m.missionData.targetMission;
        return m;
    }
    // Opening is followed by one frame, and the countdown test has to count that frame.
    void Open() {
        popup->OpenPanel(1);
        Step();
    }
    // Reads the object's own flag, not its parents'. A button under a hidden group can therefore
    // still report true, which is why the mission-mode test uses `activeInHierarchy` for its last
    // check.
    bool Active(const std::string& p) const { return Object("PopupReward/Box/" + p)->activeSelf(); }
    // Steps until the icons have arrived.
    void Settle() { Step(300); }
    float Coins() const { return state->UserEmpty.golds; }
    float Gems() const { return state->UserEmpty.gems; }

    PopupReward* popup = nullptr;
};

TEST_F(PopupsTest, TheNoThanksButtonAppearsAfter76Frames) {
    popup->SetData(Daily(TypeReward::GOLD, 50));
    Open();
    // Starts at 1 because `Open` has already stepped one frame; the loop then adds 75 more to
    // reach 76. The limit of 200 turns a button that never appears into a failed comparison
    // instead of an endless loop.
    int frames = 1;
    while (!Active("DailyButtons/ButtonDailyX3/NoThanksDaily") && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 76);
    // The button comes exactly when the bar has run empty, so the two are checked in the same
    // frame.
    EXPECT_EQ(Part<engine::Image>("PopupReward/Box/DailyButtons/ButtonDailyX3/BarDaily")->fillAmount(), 0);
}

TEST_F(PopupsTest, ADailyRewardPaysOnceOrThreefoldAfterTheAdvertisement) {
    popup->SetData(Daily(TypeReward::GOLD, 50));
    Open();
    EXPECT_TRUE(Active("Gold"));
    EXPECT_FALSE(Active("Gem"));
    EXPECT_EQ(TextOf("PopupReward/Box/Gold/Value"), "50");
    popup->Button_Daily_NoThanks();
    popup->Button_Daily_NoThanks();  // a second press pays nothing
    // One payment of 50; if the second press paid as well, this would be 100.
    EXPECT_EQ(Coins(), 50);

    // New data makes the popup payable again although the previous reward has been taken.
    popup->SetData(Daily(TypeReward::GEM, 4));
    Open();
    popup->Button_Daily_X3_Success_OK();  // the advertisement's result
    EXPECT_FALSE(Active("DailyButtons/ButtonDailyX3"));
    EXPECT_TRUE(Active("DailyButtons/ButtonX3Success"));
    // 4 gems times 3. The shown value is tripled as soon as the advertisement succeeds, before
    // anything is paid.
    EXPECT_EQ(TextOf("PopupReward/Box/Gem/Value"), "12");
    popup->Button_OK_Daily_Reward();
    popup->Button_Daily_NoThanks();
    // The OK button pays the tripled 12. The "no thanks" press after it adds nothing, otherwise
    // the balance would be 16 or more.
    EXPECT_EQ(Gems(), 12);
    // The balance is already right without stepping a frame, but the top bar's number is checked
    // after the flying icons have had time to land.
    Settle();
    EXPECT_EQ(TextOf("TopBar/Gems/Value"), "12");
}

TEST_F(PopupsTest, TheAdvertisementButtonsReachThePopupThroughTheAdvertisementService) {
    // The local advertisement service fills, plays and pays; its reward comes back by placement.
    popup->SetData(Daily(TypeReward::GOLD, 50));
    Open();
    ASSERT_EQ(Click("PopupReward/Box/DailyButtons/ButtonDailyX3"), engine::ClickResult::Clicked);
    // The advertisement takes an unknown number of frames, so the test polls and gives up after
    // 400.
    for (int i = 0; i < 400 && !Active("DailyButtons/ButtonX3Success"); ++i) Step();
    ASSERT_TRUE(Active("DailyButtons/ButtonX3Success"));
    EXPECT_EQ(TextOf("PopupReward/Box/Gold/Value"), "150");
    ASSERT_EQ(Click("PopupReward/Box/DailyButtons/ButtonX3Success"), engine::ClickResult::Clicked);
    EXPECT_EQ(Coins(), 150);
    EXPECT_FALSE(popup->IsShown());  // its button also closes it

    // The not-enough-gems offer's advertisement pays 5 gems.
    Object("PopupNotEnoughMoney")->GetComponent<PopupNotEnoughMoney>()->SetText(static_cast<int>(UnlockType::UnlockGems));
    // The text is set before opening, since the unlock type passed there decides which currency
    // the offer pays.
    Object("PopupNotEnoughMoney")->GetComponent<PanelBase>()->OpenPanel(1);
    Step();
    ASSERT_EQ(Click("PopupNotEnoughMoney/Box/ButtonAds"), engine::ClickResult::Clicked);
    // Waiting for a non-zero balance works because `SetUp` cleared the gems and the first half of
    // this test paid gold alone.
    for (int i = 0; i < 400 && Gems() == 0; ++i) Step();
    EXPECT_EQ(Gems(), 5);
}

TEST_F(PopupsTest, AMissionRewardDoublesPaysOnceAndClaimsTheQuest) {
    const Mission m = QuestWithRewards(2);
    popup->SetData(m);
    Open();
    EXPECT_TRUE(Active("Gold"));
    EXPECT_TRUE(Active("Gem"));
    EXPECT_TRUE(Active("MissionButtons/ButtonMissionX2"));
    EXPECT_FALSE(Active("MissionButtons/ButtonMissionOK"));
    popup->Button_Mission_X2_Success();
    // Doubling applies to each reward in the list: 100 gold becomes 200 and 5 gems become 10.
    EXPECT_EQ(TextOf("PopupReward/Box/Gold/Value"), "200");
    EXPECT_EQ(TextOf("PopupReward/Box/Gem/Value"), "10");
    EXPECT_FALSE(Active("MissionButtons/ButtonMissionX2"));
    EXPECT_TRUE(Active("MissionButtons/ButtonMissionOK"));
    popup->Button_Mission_X2_Success_OK();
    // A second way of collecting the same mission. It must add nothing, or the gold would exceed
    // 200.
    popup->Button_Quest_No_Thank();
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Gems(), 10);
    // Read back from the mission controller, because `m` is a local copy and would not show the
    // claim.
    EXPECT_EQ(DataMissionController::GetMission(2, TypeMission::Quest).missionState, MissionState::CLAIMED);
    // Claiming quest 2 also moves quest 9 forward. A value of 2 here would mean the claim had been
    // counted twice.
    EXPECT_EQ(DataMissionController::GetMission(9, TypeMission::Quest).progress, 1);  // one more quest claimed
}

TEST_F(PopupsTest, OpeningTheMissionModeStopsTheDailyBar) {
    popup->SetData(Daily(TypeReward::GOLD, 50));
    // Ten frames leave the daily countdown unfinished when the mission data replaces it.
    Step(10);
    popup->SetData(QuestWithRewards(1));
    // That makes 110 frames since the daily data was set, well past the 76 that the daily button
    // needs, so a bar still running would have revealed it.
    Step(100);
    EXPECT_FALSE(Active("DailyButtons/ButtonDailyX3/NoThanksDaily"));
    EXPECT_TRUE(Active("MissionButtons/ButtonMissionX2/NoThanksMission"));
    // Nothing of the daily mode shows in the mission mode.
    EXPECT_FALSE(Object("PopupReward/Box/DailyButtons/ButtonDailyX3")->activeInHierarchy());
}

TEST_F(PopupsTest, AShopRewardIsPaidOnceAlsoWhenThePopupIsDismissedOtherwise) {
    PackageEmpty pack;
    // The third number is a bonus added to the second: the gold entry is worth 300 + 30 = 330, the
    // gem entry 10 + 0.
    pack.listValueRewards = {{TypeReward::GOLD, 300, 30}, {TypeReward::GEM, 10, 0}};
    popup->SetData(pack);
    Open();
    EXPECT_EQ(TextOf("PopupReward/Box/Gold/Value"), "330");
    EXPECT_TRUE(Active("ButtonShop"));
    // Closed through the stack's back action, not its button.
    ASSERT_EQ(Click("PopupReward/Box/Close"), engine::ClickResult::Clicked);
    Step();
    EXPECT_EQ(Coins(), 330);
    EXPECT_EQ(Gems(), 10);
    popup->Button_Shop_OK();  // no pack any more
    EXPECT_EQ(Coins(), 330);

    // Its own button pays once, and the dismissal after it nothing more.
    popup->SetData(pack);
    Open();
    ASSERT_EQ(Click("PopupReward/Box/ButtonShop"), engine::ClickResult::Clicked);
    Step();
    // 330 from the first pack plus 330 from this one. Paying on the button and again on the close
    // would give 990.
    EXPECT_EQ(Coins(), 660);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(PopupsTest, TheRevealMarksTheFighterOwnedAndSavedBeforeTheShow) {
    auto* reveal = Object("PopupUnlockCharacter")->GetComponent<PopupUnlockCharacter>();
    // The fighter must start out locked, otherwise the ownership check after `SetData` would prove
    // nothing.
    ASSERT_FALSE(state->IsOwned(18));
    reveal->SetData(18);
    EXPECT_TRUE(state->IsOwned(18));
    // Stays false when the saved list has no entry for fighter 18, so a missing entry fails just
    // like one with a wrong unlock type. The owned fighter is expected to be stored with unlock
    // type 0.
    bool stored = false;
    for (const auto& e : nlohmann::json::parse(engine::Prefs::GetString("Collection")))
        if (e["name"] == 18) stored = e["unlockType"] == 0;
    EXPECT_TRUE(stored);
    EXPECT_EQ(Part<engine::LocalizedText>("PopupUnlockCharacter/Appear/Name")->text().text(),
              "Goki SSJ3 joins your team!");

    reveal->OpenPanel(0);
    auto* white = Part<engine::Image>("PopupUnlockCharacter/White");
    auto* appear = Part<engine::CanvasGroup>("PopupUnlockCharacter/Appear");
    auto* fireworks = Part<engine::ParticleSystem>("PopupUnlockCharacter/FireWork");
    EXPECT_EQ(appear->alpha(), 0);
    Step(90);  // 1.5 s: still before the flash
    EXPECT_EQ(white->color().a, 0);
    // Frame 110 of the show: the white image is past half opacity on its way up.
    Step(20);
    EXPECT_GT(white->color().a, 0.5f);
    Step(5);  // the fighter's idle animation is loaded at the height of the flash
    auto* skeleton = Part<engine::SkeletonGraphic>("PopupUnlockCharacter/Skeleton");
    EXPECT_TRUE(skeleton->IsShowing());
    EXPECT_EQ(skeleton->skeleton().currentAnimationName(0), "idle");
    Step(145);  // the flash is over, the backdrop turns, the group appears and the fireworks play
    // The image is switched off altogether, not merely faded to transparent.
    EXPECT_FALSE(white->enabled());
    EXPECT_EQ(appear->alpha(), 1);
    EXPECT_TRUE(fireworks->isPlaying());

    reveal->Button_Confirm_Stop_Particle();
    EXPECT_FALSE(fireworks->isEmitting());
    // The collection is sorted again: owned fighters first.
    bool lockedSeen = false;
    // One pass proves the order: once a locked fighter has been seen, any owned one after it fails
    // and prints its number.
    for (const auto& e : state->listElementDataCharacter) {
        if (!e.IsOwned()) lockedSeen = true;
        else EXPECT_FALSE(lockedSeen) << static_cast<int>(e.name);
    }
    // An unknown fighter changes nothing.
    const std::string before = engine::Prefs::GetString("Collection");
    reveal->SetData(9999);
    EXPECT_EQ(engine::Prefs::GetString("Collection"), before);
}

TEST_F(PopupsTest, TheConfirmationStatesThePriceByUnlockType) {
    auto* confirm = Object("PopupConfirm")->GetComponent<PopupConfirm>();
    auto* info = Part<engine::LocalizedText>("PopupConfirm/Box/Infor");
    auto* button = Part<engine::LocalizedText>("PopupConfirm/Box/ButtonConfirm");
    struct Case {
        UnlockType type;
        const char* info;
        const char* button;
        const char* shown;
    };
    // The order of the rows matters. The fourth expects the sentence that the third left behind,
    // while its button term still changes from OK back to CONFIRM. The daily sentence uses the
    // name but not the price.
    const Case cases[] = {
        {UnlockType::UnlockCoin, "CONFIRMUNLOCKCOIN", "CONFIRM", "Unlock Vell for 1500 coins?"},
        {UnlockType::UnlockGems, "CONFIRMUNLOCKGEM", "CONFIRM", "Unlock Vell for 1500 gems?"},
        {UnlockType::UnlockByDailyReward, "UNLOCKTYPEDAILY", "OK", "Vell comes with the seven-day daily reward."},
        // Another type leaves the text as it was.
        {UnlockType::UnlockAds, "UNLOCKTYPEDAILY", "CONFIRM", "Vell comes with the seven-day daily reward."},
    };
    for (const Case& c : cases) {
        confirm->SetText(static_cast<int>(c.type), 1500, "Vell");
        EXPECT_EQ(info->term(), c.info);
        EXPECT_EQ(button->term(), c.button);
        EXPECT_EQ(info->text().text(), c.shown);
    }
}

TEST_F(PopupsTest, NotEnoughMoneyOffersTheMissingCurrency) {
    auto* offer = Object("PopupNotEnoughMoney")->GetComponent<PopupNotEnoughMoney>();
    offer->SetText(static_cast<int>(UnlockType::UnlockGems));
    EXPECT_EQ(Part<engine::LocalizedText>("PopupNotEnoughMoney/Box/Notif")->term(), "NOTENOUGHGEM");
    EXPECT_EQ(TextOf("PopupNotEnoughMoney/Box/ButtonAds/Bonus"), "5 <sprite=1>");
    // The tab that the offer's shop button should open: 2 for gems, 1 for coins and 0 for another
    // unlock type.
    EXPECT_EQ(offer->ShopTab(), 2);
    offer->SetText(static_cast<int>(UnlockType::UnlockCoin));
    EXPECT_EQ(TextOf("PopupNotEnoughMoney/Box/ButtonAds/Bonus"), "320 <sprite=0>");
    EXPECT_EQ(offer->ShopTab(), 1);
    // An unlock type that is neither coins nor gems shows the coin wording but does not point to
    // the coin tab.
    offer->SetText(static_cast<int>(UnlockType::UnlockAds));
    EXPECT_EQ(Part<engine::LocalizedText>("PopupNotEnoughMoney/Box/Notif")->term(), "NOTENOUGHCOIN");
    EXPECT_EQ(offer->ShopTab(), 0);
}

}  // namespace
