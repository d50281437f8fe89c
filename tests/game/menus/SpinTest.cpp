// The lucky spin through the real home screen: what each turn costs and pays,
// the free turn every two hours, the busy wheel, the slice draw and the
// fighter won by counting turns.
#include <string>

#include "HomeFixture.h"
#include "engine/storage/Prefs.h"
#include "game/core/GoogleMobileAdsController.h"
#include "engine/ui/Image.h"
#include "game/menus/collection/ScrollController.h"
#include "game/menus/spin/PopupRewardSpinController.h"
#include "game/menus/spin/SpinController.h"

namespace {

// Opens the spin panel through the home screen's own button and keeps raw pointers to its
// controller and result popup. Tests start turns by clicks or direct calls, move time on with
// Step, and compare the live balances in UserEmpty with the worth of the slices waiting in
// popup->listReward. That list is emptied when the result is paid, so expected amounts have to be
// read before the claim.
class SpinTest : public HomeFixture {
protected:
    // A fatal failure here keeps the test body from running, so tests can use spin and popup
    // without null checks. The slice count is asserted because slice numbers index percentRotate
    // directly.
    void SetUp() override {
        HomeFixture::SetUp();
        ASSERT_EQ(Click("MainMenuCanvas/ButtonSpin"), engine::ClickResult::Clicked);
        Step();
        ASSERT_TRUE(Shown("LuckySpinPanel"));
        spin = Object("LuckySpinPanel")->GetComponent<SpinController>();
        ASSERT_NE(spin, nullptr);
        popup = spin->popupRewardSpinController;
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(spin->data.percentRotate.size(), static_cast<size_t>(SpinWheelData::kSlices));
    }
    // Steps until the wheel stops (at most a minute of frames).
    void RunTurn() {
        // The frame limit turns a wheel that never stops into a failed assertion instead of a
        // hang. That assertion leaves only RunTurn, not the test that called it.
        for (int i = 0; i < 3600 && spin->IsTurning(); ++i) Step();
        ASSERT_FALSE(spin->IsTurning());
    }
    // What the waiting results pay in coins and gems, the ladder fighter being owned.
    std::pair<float, float> Pending() const {
        // Sums the waiting slices by kind. A fighter slice matches neither branch and adds
        // nothing, so the gems it may pay come on top of this figure.
        float coins = 0, gems = 0;
        for (int slice : popup->listReward) {
            const PercentRoll& roll = spin->data.percentRotate[static_cast<size_t>(slice)];
            if (roll.rewardSpine == SpinWheelData::kGold) coins += roll.valueReward;
            else if (roll.rewardSpine == SpinWheelData::kGems) gems += roll.valueReward;
        }
        return {coins, gems};
    }
    // Takes a path below the spin panel and reads that object's own flag only, which says nothing
    // about whether its parents are active.
    bool Active(const std::string& p) const { return Object("LuckySpinPanel/" + p)->activeSelf(); }
    // Returns a reference into the live user record, so a test can set a balance in place as well
    // as read it.
    float& Coins() { return state->UserEmpty.golds; }
    float& Gems() { return state->UserEmpty.gems; }
    ElementDataCharacter* Entry(int id) { return state->FindCollectionEntry(id); }

    // The result popup's claim by click: its no-thanks once the delay bar has
    // run down, or its claim when offered at once.
    engine::ClickResult ClaimByClick() {
        const std::string p = "LuckySpinPanel/PopupRewardSpin/";
        // One result and ten results take different times to reach a button, so the loop waits for
        // whichever comes first. If neither appears within 2000 frames the no-thanks click is
        // still tried, and the caller's assertion on the returned result reports it.
        for (int i = 0; i < 2000 && !Active("PopupRewardSpin/NoThanks") && !Active("PopupRewardSpin/ButtonClaim"); ++i)
            Step();
        return Click(p + (Active("PopupRewardSpin/ButtonClaim") ? "ButtonClaim" : "NoThanks"));
    }

    SpinController* spin = nullptr;
    PopupRewardSpinController* popup = nullptr;
};

TEST_F(SpinTest, TheAuthoredWheelLoadsAndBackLeavesThePanelOnlyWhileTheWheelIsIdle) {
    ASSERT_TRUE(SpinWheelData::LoadAuthored());
    EXPECT_EQ(TopBarTerm(), "LUCKYSPIN");
    Coins() = 1000;
    ASSERT_EQ(Click("LuckySpinPanel/ButtonCoin"), engine::ClickResult::Clicked);
    ASSERT_TRUE(spin->IsTurning());
    EXPECT_TRUE(Active("Lock"));
    // The click's own result is left unchecked; what matters is that the panel stays open while
    // the wheel turns.
    Click("TopBar/BackButton");
    EXPECT_TRUE(Shown("LuckySpinPanel"));
    RunTurn();
    EXPECT_FALSE(Active("Lock"));
    EXPECT_TRUE(popup->IsShown());
    // Leaving with a result not yet claimed pays it once.
    const auto [coins, gems] = Pending();
    // Read after the wheel has stopped, when the price is already gone, so the change across Back
    // is the reward alone.
    const float before = Coins(), gemsBefore = Gems();
    ASSERT_EQ(Click("TopBar/BackButton"), engine::ClickResult::Clicked);
    Step(120);
    EXPECT_FALSE(Shown("LuckySpinPanel"));
    EXPECT_FLOAT_EQ(Coins(), before + coins);
    EXPECT_FLOAT_EQ(Gems(), gemsBefore + gems);
    EXPECT_TRUE(popup->listReward.empty());
}

TEST_F(SpinTest, ACoinTurnCosts300AndItsResultIsPaidOnce) {
    // One coin short of the price: the turn must be refused, the balance left whole and the
    // shortage popup shown.
    Coins() = 299;
    Gems() = 0;
    Click("LuckySpinPanel/ButtonCoin");
    EXPECT_FALSE(spin->IsTurning());
    EXPECT_FLOAT_EQ(Coins(), 299);
    EXPECT_TRUE(Shown("PopupNotEnoughMoney"));
    ASSERT_EQ(Click("PopupNotEnoughMoney/Box/Close"), engine::ClickResult::Clicked);
    Step(60);

    Coins() = 1000;
    ASSERT_EQ(Click("LuckySpinPanel/ButtonCoin"), engine::ClickResult::Clicked);
    // The price is taken at the click, before the wheel stops: 1000 - 300 = 700.
    EXPECT_FLOAT_EQ(Coins(), 700);
    RunTurn();
    ASSERT_EQ(popup->listReward.size(), 1u);
    const auto [coins, gems] = Pending();
    ASSERT_EQ(ClaimByClick(), engine::ClickResult::Clicked);
    Step(120);
    EXPECT_FLOAT_EQ(Coins(), 700 + coins);
    // Gems were set to 0 at the start, so the balance now is the reward itself.
    EXPECT_FLOAT_EQ(Gems(), gems);
    EXPECT_FALSE(popup->IsShown());
    // Goes past the closed popup's buttons to show that a claim with nothing waiting leaves the
    // balance alone.
    popup->Claim();
    EXPECT_FLOAT_EQ(Coins(), 700 + coins);
}

TEST_F(SpinTest, TenSpinsCost50GemsDrawTenAndHoldTheWheelUntilClaimed) {
    // One gem short of the price, so no results may be drawn and no gems taken.
    Gems() = 49;
    Click("LuckySpinPanel/ButtonTen");
    EXPECT_TRUE(popup->listReward.empty());
    EXPECT_FLOAT_EQ(Gems(), 49);
    EXPECT_TRUE(Shown("PopupNotEnoughMoney"));
    ASSERT_EQ(Click("PopupNotEnoughMoney/Box/Close"), engine::ClickResult::Clicked);
    Step(60);

    Gems() = 50;
    // The draw adds to this fighter's turn counter, so its starting value is kept to check for
    // exactly ten more.
    const float counted = Entry(54)->numberUsedSpin;
    ASSERT_EQ(Click("LuckySpinPanel/ButtonTen"), engine::ClickResult::Clicked);
    // All ten results exist right after the click; there is no turning wheel to wait for, yet the
    // wheel stays busy until they are claimed.
    ASSERT_EQ(popup->listReward.size(), 10u);
    EXPECT_FLOAT_EQ(Gems(), 0);
    EXPECT_FLOAT_EQ(Entry(54)->numberUsedSpin, counted + 10);
    EXPECT_TRUE(spin->IsBusy());
    Click("TopBar/BackButton");
    EXPECT_TRUE(Shown("LuckySpinPanel"));
    Coins() = 1000;
    // Called directly to get past the button. A held wheel must refuse before charging, so the
    // 1000 coins set just above stay whole.
    spin->RollSpineByGem();
    EXPECT_FLOAT_EQ(Coins(), 1000);
    const auto [coins, gems] = Pending();
    ASSERT_EQ(ClaimByClick(), engine::ClickResult::Clicked);
    Step(120);
    EXPECT_FALSE(spin->IsBusy());
    EXPECT_FLOAT_EQ(Coins(), 1000 + coins);
    EXPECT_GE(Gems(), gems);  // a fighter slice met by an owned ladder fighter adds 12
}

TEST_F(SpinTest, TheFreeTurnComesBackTwoHoursAfterTheLastOne) {
    EXPECT_TRUE(Active("ButtonFree/FreeDot"));
    ASSERT_EQ(Click("LuckySpinPanel/ButtonFree"), engine::ClickResult::Clicked);
    ASSERT_TRUE(spin->IsTurning());
    // The stamp is written when the turn starts, not when its result is claimed, so the two hours
    // run from the click.
    EXPECT_EQ(state->UserEmpty.dateTimeFreeSpin, now.ToString());
    RunTurn();
    // The result is claimed so that only the waiting time, and not an unclaimed reward, can refuse
    // the next free click.
    popup->Claim();
    // One second of the 7200 has gone, leaving 7199, shown as 1:59:59. The expected text relies on
    // the frames stepped by RunTurn not moving this clock.
    now = now.AddSeconds(1);
    Step();
    EXPECT_EQ(TextOf("LuckySpinPanel/TimeToFree"), "1:59:59");
    EXPECT_FALSE(Active("ButtonFree/FreeDot"));
    Click("LuckySpinPanel/ButtonFree");
    EXPECT_FALSE(spin->IsTurning());

    // Brings the total to 1 + 7198 = 7199 seconds, the last one at which the turn is still
    // withheld. The next single second reaches 7200 and frees it.
    now = now.AddSeconds(7200 - 2);
    Step();
    EXPECT_EQ(TextOf("LuckySpinPanel/TimeToFree"), "0:00:01");
    now = now.AddSeconds(1);
    Step();
    EXPECT_TRUE(Active("ButtonFree/FreeDot"));
    EXPECT_FALSE(Active("TimeToFree"));
    Click("LuckySpinPanel/ButtonFree");
    EXPECT_TRUE(spin->IsTurning());
    RunTurn();
    popup->Claim();

    // An unreadable stamp counts as long ago.
    state->UserEmpty.dateTimeFreeSpin = "garbage";
    // Zero means the free turn is available, so a damaged stamp cannot lock the player out of it.
    EXPECT_EQ(spin->SecondsToFree(), 0);
}

TEST_F(SpinTest, TheAdvertisementTurnReleasesTheWheelWhenTheServiceIsMissingOrFails) {
    // The service pointer is shared static state. It is kept here and put back below, so the
    // second half of the test and later code find it again.
    auto kept = ObjectPooling::GoogleMobileAdsController;
    // An empty weak pointer stands for a missing service; the click must then leave neither the
    // busy state nor the lock behind.
    ObjectPooling::GoogleMobileAdsController = engine::Weak<GoogleMobileAdsController>();
    Click("LuckySpinPanel/ButtonAds");
    EXPECT_FALSE(spin->IsBusy());
    EXPECT_FALSE(Active("Lock"));
    ObjectPooling::GoogleMobileAdsController = kept;

    ASSERT_TRUE(kept);
    spin->ShowAds();
    // Showing an advertisement may or may not hold the wheel at this point. Only when it does is
    // there something for the failure callback to release.
    if (spin->IsBusy()) {
        spin->CloseAdNotComplete();
        EXPECT_FALSE(spin->IsBusy());
    }
    // Calls the reward callback directly, which starts a turn without waiting for a real
    // advertisement.
    spin->RewardWatchVideoToSpin();
    EXPECT_TRUE(spin->IsTurning());
    spin->CloseAdNotComplete();  // a late failure does not free a turning wheel
    EXPECT_TRUE(spin->IsBusy());
    RunTurn();
    EXPECT_FALSE(spin->IsBusy());
}

TEST_F(SpinTest, TheDrawFollowsTheAuthoredWindowsAndTheLadder) {
    // Sets all three inputs of the fighter slice by hand: the ladder at its first place, that
    // place's fighter locked, and no fighter already waiting. Saved progress could otherwise
    // change the draw.
    engine::Prefs::SetInt(SpinController::kLadderKey, 0);
    Entry(3)->unlockType = UnlockType::UnlockBySpin;
    spin->isGetCharacter = false;
    struct Case {
        int roll;
        int slice;
    };
    // 299 and 300 sit on either side of the border between slices 0 and 1, while 860 and 999 both
    // fall in slice 6.
    for (const Case& c : {Case{0, 0}, Case{299, 0}, Case{300, 1}, Case{860, 6}, Case{999, 6}}) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(spin->GetIndexRotated(c.roll), c.slice);
    }
    // The fighter slice comes once until the ladder moves.
    EXPECT_EQ(spin->GetIndexRotated(1039), 7);
    EXPECT_EQ(spin->GetIndexRotated(1039), 0);

    // Won and claimed: the fighter is owned and the ladder moves on.
    popup->listReward = {7};
    popup->Claim();
    EXPECT_TRUE(Entry(3)->IsOwned());
    EXPECT_EQ(engine::Prefs::GetInt(SpinController::kLadderKey), 1);
    EXPECT_FALSE(spin->isGetCharacter);

    // With the ladder's last fighter owned the slice pays 12 gems.
    engine::Prefs::SetInt(SpinController::kLadderKey, 4);
    // UnlockType::None marks a fighter as owned. The draw then avoids the fighter slice, and roll
    // 1039 gives slice 0 again.
    Entry(53)->unlockType = UnlockType::None;
    EXPECT_EQ(spin->GetIndexRotated(1039), 0);
    Gems() = 0;
    // The slice is no longer drawn at this point, so it is placed by hand to reach the gem
    // payment.
    popup->listReward = {7};
    popup->Claim();
    EXPECT_FLOAT_EQ(Gems(), 12);
}

TEST_F(SpinTest, TheCountedFighterIsClaimedOnceAfterItsTurns) {
    // Claiming re-sorts the collection: entries are looked up again each time.
    ASSERT_NE(Entry(54), nullptr);
    ASSERT_FALSE(Entry(54)->IsOwned());
    // Leaves the counter one turn short, where both the button and a direct claim must refuse.
    Entry(54)->numberUsedSpin = Entry(54)->valueUnlock - 1;
    // The counter was written directly, so the button's state has to be refreshed by this call
    // before it is checked.
    spin->CheckRotateSpin();
    EXPECT_FALSE(Active("ButtonClaimFighter"));
    spin->ClickClaimCharacter();
    EXPECT_FALSE(Entry(54)->IsOwned());

    // The last missing turn. The button must appear from this call alone, with no separate
    // refresh.
    spin->IncreaseRollSpin(1);
    ASSERT_TRUE(Active("ButtonClaimFighter"));
    ASSERT_EQ(Click("LuckySpinPanel/ButtonClaimFighter"), engine::ClickResult::Clicked);
    EXPECT_TRUE(Entry(54)->IsOwned());
    EXPECT_TRUE(state->UserEmpty.isGetRotateSpin);
    EXPECT_FALSE(Active("ButtonClaimFighter"));
    EXPECT_TRUE(Active("ClaimedFighter"));
    // Locks the fighter again by hand, so the second claim can only be refused because the reward
    // was already taken, not because the fighter is owned.
    Entry(54)->unlockType = UnlockType::UnlockBySpin;
    spin->ClickClaimCharacter();
    EXPECT_FALSE(Entry(54)->IsOwned());
}

TEST_F(SpinTest, AResultIsDoubledByTheAdvertisementAndPaidOnceAfterTheDelayBar) {
    struct Case {
        int segment;
        bool coins;
    };
    // Slice 0 pays coins and slice 1 pays gems, so both balances go through the same steps.
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.segment);
        const float value = spin->data.percentRotate[static_cast<size_t>(c.segment)].valueReward;
        Coins() = 0;
        Gems() = 0;
        popup->OpenPopup(c.segment);
        EXPECT_TRUE(popup->IsShown());
        EXPECT_EQ(TextOf("LuckySpinPanel/PopupRewardSpin/One/Value"), engine::FloatText(value));
        EXPECT_TRUE(Active("PopupRewardSpin/ButtonAds"));
        EXPECT_FALSE(Active("PopupRewardSpin/ButtonClaim"));
        // No-thanks waits for the bar: 1.5 s of fixed steps.
        Step(80);
        EXPECT_FALSE(Active("PopupRewardSpin/NoThanks"));
        Step(20);
        EXPECT_TRUE(Active("PopupRewardSpin/NoThanks"));
        ASSERT_EQ(Click("LuckySpinPanel/PopupRewardSpin/ButtonAds"), engine::ClickResult::Clicked);
        // The doubling arrives some frames after the click, so the loop waits for the popup's own
        // flag, up to 400 frames.
        for (int i = 0; i < 400 && !popup->isWatchedVideo; ++i) Step();
        ASSERT_TRUE(popup->isWatchedVideo);
        EXPECT_EQ(TextOf("LuckySpinPanel/PopupRewardSpin/One/Value"), engine::FloatText(2 * value));
        EXPECT_FALSE(Active("PopupRewardSpin/ButtonAds"));
        ASSERT_EQ(Click("LuckySpinPanel/PopupRewardSpin/ButtonClaim"), engine::ClickResult::Clicked);
        EXPECT_FLOAT_EQ(c.coins ? Coins() : Gems(), 2 * value);
        EXPECT_FALSE(popup->IsShown());
        // A late advertisement or a second claim pays nothing more.
        popup->WatchedVideo();
        popup->Claim();
        Step(120);
        EXPECT_FLOAT_EQ(c.coins ? Coins() : Gems(), 2 * value);
        // The other balance must still be 0, which catches a reward paid in the wrong currency.
        EXPECT_FLOAT_EQ(c.coins ? Gems() : Coins(), 0);
    }
}

TEST_F(SpinTest, ALockedLadderFighterIsClaimedAtOnceAndEveryFighterListLearnsOfIt) {
    engine::Prefs::SetInt(SpinController::kLadderKey, 0);
    // The ladder key was written directly, so the panel has to be told to show the fighter at that
    // place.
    spin->ChangeSpinCharacter();
    const int id = spin->data.listCharacterSpin[0];
    ASSERT_FALSE(Entry(id)->IsOwned());
    EXPECT_EQ(Part<engine::Image>("LuckySpinPanel/Ladder")->sprite(), state->GetAvatarById(id));
    // The last slice is the fighter's. A fighter cannot be doubled, so the popup offers the claim
    // at once, with no advertisement and no delay.
    popup->OpenPopup(SpinWheelData::kSlices - 1);
    EXPECT_FALSE(Active("PopupRewardSpin/ButtonAds"));
    EXPECT_TRUE(Active("PopupRewardSpin/ButtonClaim"));
    EXPECT_EQ(Part<engine::Image>("LuckySpinPanel/PopupRewardSpin/One/Icon")->sprite(), state->GetAvatarById(id));
    ASSERT_EQ(Click("LuckySpinPanel/PopupRewardSpin/ButtonClaim"), engine::ClickResult::Clicked);
    EXPECT_TRUE(Entry(id)->IsOwned());
    EXPECT_EQ(engine::Prefs::GetInt(SpinController::kLadderKey), 1);
    // The claim moved the ladder on, so its picture must no longer be the fighter just won.
    EXPECT_NE(Part<engine::Image>("LuckySpinPanel/Ladder")->sprite(), state->GetAvatarById(id));
    // The collection screen was reloaded: its fighter count includes the new one.
    auto* collection = UICanvas::Collections::ScrollController::THIS.Get();
    ASSERT_NE(collection, nullptr);
    int owned = 0;
    // Starts at 1 because entry 0 is the random choice and not a fighter to be owned.
    for (size_t i = 1; i < state->listElementDataCharacter.size(); ++i) owned += state->listElementDataCharacter[i].IsOwned();
    EXPECT_NE(Part<engine::LocalizedText>("CollectionPanel/Count")->text().text().find(std::to_string(owned) + "/"),
              std::string::npos);
    EXPECT_TRUE(state->listElementDataCharacter[static_cast<size_t>(state->GetIndexDataCollectionById(id))].IsOwned());
    // Owned fighters take places 1 to owned, so with 5 owned the new one must be at place 5 or
    // lower.
    EXPECT_LT(state->GetIndexDataCollectionById(id), owned + 1);  // sorted among the owned

    // With every ladder fighter owned the slice shows and pays 12 gems (24 doubled).
    for (int ladder : spin->data.listCharacterSpin) Entry(ladder)->unlockType = UnlockType::None;
    spin->ChangeSpinCharacter();
    EXPECT_EQ(TextOf("LuckySpinPanel/Ladder/Gem"), "12");
    Gems() = 0;
    popup->OpenPopup(SpinWheelData::kSlices - 1);
    EXPECT_EQ(TextOf("LuckySpinPanel/PopupRewardSpin/One/Value"), "12");
    // Stands in for a finished advertisement: the 12 gems become 24 on screen, and the claim then
    // pays the doubled amount.
    popup->WatchedVideo();
    EXPECT_EQ(TextOf("LuckySpinPanel/PopupRewardSpin/One/Value"), "24");
    popup->Claim();
    EXPECT_FLOAT_EQ(Gems(), 24);
}

TEST_F(SpinTest, TenResultsAreRevealedOneByOneBeforeTheOfferAndPaidTogether) {
    Gems() = 50;
    Coins() = 0;
    ASSERT_EQ(Click("LuckySpinPanel/ButtonTen"), engine::ClickResult::Clicked);
    ASSERT_EQ(popup->listReward.size(), 10u);
    EXPECT_TRUE(Active("PopupRewardSpin/Ten"));
    EXPECT_FALSE(Active("PopupRewardSpin/One"));
    EXPECT_FALSE(Active("PopupRewardSpin/ButtonAds"));
    EXPECT_EQ(TextOf("LuckySpinPanel/PopupRewardSpin/Ten/Item0/Value"), "");
    // Each pass of the reveal shows one more result.
    std::vector<int> shown;
    for (int i = 0; i < 900 && popup->IsRevealing(); ++i) {
        Step();
        // Records indexReward only when it changes. It counts the results already shown, so ten
        // results give eleven values, from 0 before the first to 10 after the last.
        if (shown.empty() || shown.back() != popup->indexReward) shown.push_back(popup->indexReward);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(Active("PopupRewardSpin/ButtonAds"));
    EXPECT_FALSE(Active("PopupRewardSpin/Ten/Reveal"));
    const auto [coins, gems] = Pending();
    // Item i must show the result drawn in place i. Fighter slices are passed over, as what they
    // show depends on who is owned.
    for (int i = 0; i < 10; ++i) {
        const PercentRoll& roll = spin->data.percentRotate[static_cast<size_t>(popup->listReward[static_cast<size_t>(i)])];
        if (roll.rewardSpine != SpinWheelData::kCharacter) {
            EXPECT_EQ(TextOf("LuckySpinPanel/PopupRewardSpin/Ten/Item" + std::to_string(i) + "/Value"),
                      engine::FloatText(roll.valueReward));
        }
    }
    popup->WatchedVideo();
    // Doubling the results does not release the wheel; only the claim does.
    EXPECT_TRUE(spin->IsBusy());
    ASSERT_EQ(Click("LuckySpinPanel/PopupRewardSpin/ButtonClaim"), engine::ClickResult::Clicked);
    EXPECT_FALSE(spin->IsBusy());
    EXPECT_FLOAT_EQ(Coins(), 2 * coins);
    // A lower bound, because fighter slices can add gems that Pending leaves out.
    EXPECT_GE(Gems(), 2 * gems);
}

}  // namespace
