// The versus result screen in a real fight scene: the revive offer, the
// difficulty's reward tripled by an advertisement and claimed once, and
// where replay, quit and claim lead.
#include "StoryFightFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

#include "game/core/ManagerFightMode.h"
#include "game/modes/versus/WinLoseVersusController.h"

namespace {

class VersusResultTest : public StoryFightFixture {
protected:
    // Callable more than once in a test: when a fight is already loaded it goes through the home
    // scene first, so the next one starts from a new scene load. The difficulty is stored before
    // the fight starts. The reward rows go by difficulty: Medium pays the second (200 gold, 10
    // gems), Hard the third (500 and 3).
    void StartVersus(ModeNpc difficulty = ModeNpc::Medium) {
        if (gm) {
            rt->scenes().LoadScene("HomeScene");
            Frames(2);
        }
        pooling->UserEmpty.versusMode = difficulty;
        pooling->dataVersusReward.listReward = {{150, 0}, {200, 10}, {500, 3}};
        StartAndRelease(FightMode::VersusMode);
        // Fetched again at each start, since the controller of an earlier fight goes with its
        // scene. A failed assertion here returns only from this helper, not from the calling test.
        versus = dynamic_cast<WinLoseVersusController*>(GameManager::WinLoseVersus.Get());
        ASSERT_NE(versus, nullptr);
    }
    std::string Gold() const { return versus->txtRewardGold->text(); }
    std::string Gem() const { return versus->txtRewardGem->text(); }
    WinLoseVersusController* versus = nullptr;
};

// The tripling shows in the texts before anything is claimed: 200 x 3 = 600 gold and 10 x 3 = 30
// gems. The second click on claim must add nothing, which both the balances and the single trace
// event check.
TEST_F(VersusResultTest, AMediumWinTripledByAnAdvertisementIsClaimedOnceAndSaved) {
    StartVersus();
    const float golds = pooling->UserEmpty.golds, gems = pooling->UserEmpty.gems;
    gm->GameWin();
    EXPECT_TRUE(Shown(versus->cgWin));
    EXPECT_EQ(Gold(), "200");
    EXPECT_EQ(Gem(), "10");
    versus->ShowAdsIncreaseResource();
    AdPays();
    EXPECT_EQ(Gold(), "600");
    EXPECT_EQ(Gem(), "30");
    EXPECT_TRUE(versus->objClaim->activeSelf());
    versus->ClickClaim();
    versus->ClickClaim();
    EXPECT_FLOAT_EQ(pooling->UserEmpty.golds, golds + 600);
    EXPECT_FLOAT_EQ(pooling->UserEmpty.gems, gems + 30);
    EXPECT_EQ(nlohmann::json::parse(engine::Prefs::GetString("UserEmpty"))["golds"], golds + 600) << "saved at once";
    EXPECT_TRUE(mode->isVersusLoadPanel) << "home reopens the versus screen";
    EXPECT_EQ(TraceCount("versus_reward"), 1);
}

TEST_F(VersusResultTest, AnAdvertisementThatCannotBeShownLeavesTheRewardSingle) {
    StartVersus(ModeNpc::Hard);
    gm->GameWin();
    ads->loaded = false;
    versus->ShowAdsIncreaseResource();  // no advertisement: the no-connection popup
    EXPECT_EQ(ads->shows, 0);
    EXPECT_EQ(Gold(), "500");
    // The offer bar runs out after the computed count of fixed steps, then no-thanks claims.
    int frames = 0;
    // Counted by repeated float subtraction, because the rounding of each step adds up and a plain
    // division could come out one step off.
    for (float t = WinLoseVersusController::OfferBar; t > 0; t -= engine::Time::fixedDeltaTime()) ++frames;
    Seconds(2);
    EXPECT_EQ(versus->offerFrames, frames);
    EXPECT_TRUE(versus->objNoThanks->activeSelf());
    const float golds = pooling->UserEmpty.golds;
    versus->ClickClaim();
    EXPECT_FLOAT_EQ(pooling->UserEmpty.golds, golds + 500);
}

TEST_F(VersusResultTest, AWinWithATrialFighterPutsThePlayerBackToRandom) {
    pooling->FindCollectionEntry(kRewardFighter)->unlockType = UnlockType::UnlockCoin;
    StartVersus();
    // Set after the start, so the fight itself begins with the fixture's fighter and the locked
    // one matters only to the win handling.
    pooling->idPlayerChoose = kRewardFighter;  // locked: played on a trial
    gm->GameWin();
    EXPECT_EQ(pooling->idPlayerChoose, 0);
}

TEST_F(VersusResultTest, TheReviveIsOfferedOnceAndNeverAfterTheTimeOutHit) {
    StartVersus();
    gm->isEndgame = true;
    versus->ShowFirstDie();
    EXPECT_FALSE(Shown(versus->cgRevive)) << "the time-out hit";
    EXPECT_TRUE(Shown(versus->cgLose));

    StartVersus();
    versus->ShowFirstDie();
    ASSERT_TRUE(Shown(versus->cgRevive));
    versus->ShowAdRevive();
    AdPays();
    EXPECT_FALSE(Shown(versus->cgRevive));
    EXPECT_TRUE(mode->isFirstDiePlayer);
    // With an advertisement available again, the lack of one cannot be what leads to the lose
    // panel. The second argument below is false here, as the revive has been used.
    ads->loaded = true;
    mode->SetWinVersusMode(false, !mode->isFirstDiePlayer);
    EXPECT_TRUE(Shown(versus->cgLose)) << "a second fall goes straight to the lose panel";
    // Replay clears the revive, so the next fight offers it again.
    versus->ReplayClick();
    EXPECT_FALSE(mode->isFirstDiePlayer);

    // A revive left over from a fight quit from the pause menu is cleared at the next fight's start.
    mode->isFirstDiePlayer = true;
    StartVersus();
    EXPECT_FALSE(mode->isFirstDiePlayer);
}

// The two waits bracket the time limit: still open at 3.9 s, declined by 4.2 s. Declining by hand
// afterwards must not record a second loss.
TEST_F(VersusResultTest, AnUnansweredReviveDeclinesItselfAndQuitGoesToTheMainMenu) {
    StartVersus();
    versus->ShowFirstDie();
    Seconds(3.9f);
    EXPECT_TRUE(Shown(versus->cgRevive));
    Seconds(0.3f);
    EXPECT_FALSE(Shown(versus->cgRevive));
    EXPECT_TRUE(Shown(versus->cgLose));
    versus->ClickBtnNoRevive();
    EXPECT_EQ(TraceCount("versus_lose"), 1);
    // Both values are set away from what quitting leaves behind, so the checks cannot pass on
    // untouched state.
    mode->isVersusLoadPanel = true;
    pooling->idNpcChoose = 44;
    versus->QuitVersus();
    EXPECT_FALSE(mode->isVersusLoadPanel);
    EXPECT_EQ(pooling->idNpcChoose, 0);
}

TEST_F(VersusResultTest, ADifficultyWithoutARewardRowPaysNothing) {
    StartVersus();
    // Past the three reward rows, and set only after the start, so the fight begins as Medium and
    // the win looks up a row that does not exist.
    pooling->UserEmpty.versusMode = static_cast<ModeNpc>(7);
    const float golds = pooling->UserEmpty.golds;
    gm->GameWin();
    EXPECT_EQ(Gold(), "0");
    versus->ClickClaim();
    EXPECT_FLOAT_EQ(pooling->UserEmpty.golds, golds);
}

}  // namespace
