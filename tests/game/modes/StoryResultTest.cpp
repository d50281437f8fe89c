// The story result screen: stars and progress from a won fight, the
// first-win and repeat rewards, the tripled reward paid once on every path,
// the reward fighter's reveal, the revive offered once, and Next at the end.
#include <nlohmann/json.hpp>

#include "StoryFightFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using StoryResultTest = StoryFightFixture;

nlohmann::json Stored(const char* key) { return nlohmann::json::parse(engine::Prefs::GetString(key)); }

TEST_F(StoryResultTest, AWinStoresStarsFlagsAndTheFrontierAndPaysTheFirstWinPair) {
    pooling->storyData.maxIndexOpen = 3;
    pooling->UserEmpty.golds = 50;
    Play(3);
    Win({1, 0, 1});
    const auto story = Stored("StoryData");
    EXPECT_EQ(story["listStars"][3], 2);
    EXPECT_EQ(story["isFirstWins"][3], true);
    EXPECT_EQ(story["maxIndexOpen"], 4);
    EXPECT_EQ(Stored("MissionStoryData")[3]["saveMissionStars"], (std::vector<int>{1, 0, 1}));
    // Flags 0 and 2 light their star images; the first two star animations play.
    EXPECT_EQ(screen->imgStars[0]->sprite(), "Star/On");
    EXPECT_NE(screen->imgStars[1]->sprite(), "Star/On");
    EXPECT_EQ(screen->imgStars[2]->sprite(), "Star/On");
    EXPECT_EQ(screen->starsPlayed, 2);
    EXPECT_TRUE(Shown(screen->cgWin));
    // The decline control appears once the offer's bar has run out; it pays the first-win pair.
    EXPECT_TRUE(screen->objNoThanks->activeSelf());
    screen->ClickNothank();
    screen->ClickNothank();
    EXPECT_FLOAT_EQ(pooling->UserEmpty.golds, 50 + 103);
    EXPECT_FLOAT_EQ(pooling->UserEmpty.gems, 2);
    EXPECT_EQ(Stored("UserEmpty")["golds"], 153.0);
    EXPECT_TRUE(mode->isStoryLoadPanel);
    EXPECT_TRUE(screen->objResultStory->activeSelf());
    EXPECT_FALSE(screen->objWatchAdsX3Resource->activeSelf());
}

TEST_F(StoryResultTest, TheDeclineControlWaitsForTheOfferBar) {
    Play(0);
    screen->ShowWin({1, 1, 1});
    int frames = 0;
    while (!screen->objNoThanks->activeSelf() && frames < 200) {
        Frames(1);
        ++frames;
    }
    // 1.5 s of 0.02 s steps in 32-bit floats: 76 steps, then the frame that finds the bar empty.
    EXPECT_GE(frames, 75);
    EXPECT_LE(frames, 78);
    EXPECT_FLOAT_EQ(screen->imgSliderWaitX3->fillAmount(), 0);
}

TEST_F(StoryResultTest, FirstWinAndRepeatRewards) {
    struct Case { bool wonBefore; bool replayInPlace; float golds; float gems; };
    const Case cases[] = {
        {false, false, 105, 2},  // first win: the first-win pair
        {true, false, 30, 0},    // won before: the repeat pair
        {false, true, 105, 2},   // a lost fight replayed in place keeps the first-win pair
    };
    for (const Case& c : cases) {
        pooling->UserEmpty.golds = 0;
        pooling->UserEmpty.gems = 0;
        pooling->storyData.isFirstWins.assign(kLevels + 2, false);
        pooling->storyData.isFirstWins[5] = c.wonBefore;
        Play(5);
        if (c.replayInPlace) {
            gm->ReplayStoryMode();
            EXPECT_FALSE(pooling->storyData.isFirstWins[5]);
            ASSERT_TRUE(StepUntil([&] { return Player() && !Player()->isFreezeeControll; }, 400));
        }
        Win();
        screen->ClickNothank();
        EXPECT_FLOAT_EQ(pooling->UserEmpty.golds, c.golds) << c.wonBefore << c.replayInPlace;
        EXPECT_FLOAT_EQ(pooling->UserEmpty.gems, c.gems) << c.wonBefore << c.replayInPlace;
        EXPECT_EQ(screen->objRewardGem->activeSelf(), c.gems > 0);
    }
}

TEST_F(StoryResultTest, TheTripledRewardIsPaidOnceAndEveryOtherOutcomePaysTheSingleReward) {
    enum class Outcome { Pays, ClosedUnpaid, NoAdLoaded, HomeBeforePaying };
    struct Case { Outcome outcome; float golds; };
    const Case cases[] = {
        {Outcome::Pays, 3 * 100}, {Outcome::ClosedUnpaid, 100}, {Outcome::NoAdLoaded, 100}, {Outcome::HomeBeforePaying, 100},
    };
    for (const Case& c : cases) {
        pooling->UserEmpty.golds = 0;
        pooling->storyData.isFirstWins.assign(kLevels + 2, false);
        ads->loaded = true;
        Play(0);
        Win();
        switch (c.outcome) {
            case Outcome::Pays:
                screen->ShowAdsIncreaseResource();
                AdPays();
                break;
            case Outcome::ClosedUnpaid:
                screen->ShowAdsIncreaseResource();
                ads->Close();
                Frames(2);
                break;
            case Outcome::NoAdLoaded:
                ads->loaded = false;
                screen->ShowAdsIncreaseResource();
                Seconds(4);  // the service's wait runs out
                break;
            case Outcome::HomeBeforePaying: screen->HomeStory(); break;
        }
        // Nothing pays twice: not the decline control, not a late reward.
        screen->ClickNothank();
        screen->WatchAdsIncreaseResource();
        EXPECT_FLOAT_EQ(pooling->UserEmpty.golds, c.golds) << static_cast<int>(c.outcome);
        EXPECT_EQ(Stored("UserEmpty")["golds"].get<float>(), c.golds) << static_cast<int>(c.outcome);
    }
}

TEST_F(StoryResultTest, TheMapsLastLevelRevealsItsRewardFighterOnce) {
    Play(17);
    Win();
    auto* reveal = screen->popupUnlockCharacter;
    ASSERT_NE(reveal, nullptr);
    // Unlocked and saved before the confirm button; the win panel waits for it.
    EXPECT_TRUE(reveal->IsShown());
    EXPECT_TRUE(pooling->IsOwned(kRewardFighter));
    EXPECT_NE(engine::Prefs::GetString("Collection").find("\"name\":18"), std::string::npos);
    EXPECT_FALSE(Shown(screen->cgWin));
    screen->GetNewCharacter();
    EXPECT_FALSE(reveal->IsShown());
    EXPECT_TRUE(Shown(screen->cgWin));
    EXPECT_TRUE(screen->objRewardCharacter->activeSelf());

    // Won again: no reveal, and the reward-fighter row is hidden.
    Play(17);
    Win();
    EXPECT_FALSE(screen->popupUnlockCharacter->IsShown());
    EXPECT_TRUE(Shown(screen->cgWin));
    EXPECT_FALSE(screen->objRewardCharacter->activeSelf());
}

TEST_F(StoryResultTest, ReviveIsOfferedOnceAndGivesHalfHealth) {
    Play(2);
    screen->ShowFirstDie();
    ASSERT_TRUE(Shown(screen->cgRevive));
    screen->ShowAdRevive();
    screen->ShowAdRevive();  // only the first press asks
    EXPECT_EQ(ads->shows, 1);
    AdPays();
    EXPECT_FALSE(Shown(screen->cgRevive));
    const CharacterPrivateData* record = pooling->dataCharacter.GetPrivateData(kPlayer);
    EXPECT_FLOAT_EQ(Player()->currentHealth, record->maxHp * 0.5f);
    // The next knock-out is final, also after an in-place replay.
    ads->loaded = true;
    gm->ReplayStoryMode();
    screen->ShowFirstDie();
    EXPECT_FALSE(Shown(screen->cgRevive));
    EXPECT_TRUE(Shown(screen->cgLose));
}

TEST_F(StoryResultTest, AnUnansweredReviveOfferEndsAfterFourSeconds) {
    Play(2);
    screen->ShowFirstDie();
    Seconds(3.9f);
    EXPECT_TRUE(Shown(screen->cgRevive));
    Seconds(0.3f);
    EXPECT_FALSE(Shown(screen->cgRevive));
    EXPECT_TRUE(Shown(screen->cgLose));
    EXPECT_EQ(TraceCount("story_lose"), 1);
}

TEST_F(StoryResultTest, NoReviveWithoutAnAdvertisement) {
    ads->loaded = false;
    Play(2);
    screen->ShowFirstDie();
    EXPECT_FALSE(Shown(screen->cgRevive));
    EXPECT_TRUE(Shown(screen->cgLose));
}

TEST_F(StoryResultTest, NextOnTheLastPlayableLevelShowsComingSoonOnce) {
    Play(kLevels - 1);
    Win();
    screen->GetNewCharacter();
    screen->NextStory();
    EXPECT_TRUE(screen->comingSoon->IsShown());
    EXPECT_EQ(pooling->storyData.currentMapOpen, kLevels - 1);
    screen->ClosePopup();
    screen->NextStory();
    EXPECT_FALSE(screen->comingSoon->IsShown());
    EXPECT_TRUE(screen->IsPaid());
}

TEST_F(StoryResultTest, NextGoesToTheFollowingLevelAndStoresIt) {
    Play(4);
    Win();
    screen->NextStory();
    EXPECT_EQ(pooling->storyData.currentMapOpen, 5);
    EXPECT_EQ(Stored("StoryData")["currentMapOpen"], 5);
    EXPECT_EQ(pooling->idNpcChoose, kNpc);
    EXPECT_TRUE(screen->IsPaid());
}

}  // namespace
