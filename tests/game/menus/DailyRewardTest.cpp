// The seven-day reward: when it is due, what each day pays, that a day is
// claimed once, and how stored stamps are read.
#include <string>

#include "HomeFixture.h"
#include "game/core/DataMissionController.h"
#include "game/menus/daily/DailyRewardController.h"
#include "game/menus/popups/PopupReward.h"

namespace {

class DailyRewardTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        daily = Object("DailyRewardPanel")->GetComponent<DailyRewardController>();
        ASSERT_NE(daily, nullptr);
        engine::Prefs::SetInt("FIRST_TIME_PLAY", 1);
        state->UserEmpty.golds = 0;
        state->UserEmpty.gems = 0;
    }
    DailyRewardData& Record() { return state->m_dailyRewardData; }
    // The stored record as the next start reads it.
    DailyRewardData Stored() {
        return engine::FromJsonText<DailyRewardData>(engine::Prefs::GetString(DailyRewardController::kKey))
            .ValueOr(DailyRewardData{});
    }
    // The record with `claimed` days claimed, the last at `last`, and stored.
    void SetClaimed(int claimed, DateTime last) {
        for (int i = 0; i < 7; ++i)
            Record().listDay[static_cast<size_t>(i)].rewardState =
                i < claimed ? DailyRewardState::CLAIMED
                            : (i == claimed ? DailyRewardState::UNCLAIMED_AVAILABLE : DailyRewardState::UNCLAIMED_UNAVAILABLE);
        Record().dayCurrent = claimed;
        Record().dayLast = last.ToString();
        engine::Prefs::SetString(DailyRewardController::kKey, engine::ToJsonText(Record()));
    }
    void ReloadHomeKeepingRecord() {
        const DailyRewardData kept = Record();
        ReloadHome();
        state->m_dailyRewardData = kept;
        daily = Object("DailyRewardPanel")->GetComponent<DailyRewardController>();
    }
    bool Active(const std::string& p) const { return Object("DailyRewardPanel/" + p)->activeSelf(); }
    float Coins() const { return state->UserEmpty.golds; }
    float Gems() const { return state->UserEmpty.gems; }

    DailyRewardController* daily = nullptr;
};

TEST_F(DailyRewardTest, TheFirstShowOpensCountsALoginAndDayOnePaysOnce) {
    ASSERT_FALSE(engine::Prefs::HasKey(DailyRewardController::kKey));
    const int logins = DataMissionController::GetMission(0, TypeMission::Achievement).progress;
    daily->Show_DailyReward();
    Step();
    EXPECT_TRUE(Shown("DailyRewardPanel"));
    EXPECT_EQ(TopBarTerm(), "DAILYREWARD");
    EXPECT_EQ(DataMissionController::GetMission(0, TypeMission::Achievement).progress, logins + 1);
    EXPECT_TRUE(Active("ButtonClaimDay1"));
    EXPECT_FALSE(Active("ButtonClaim"));
    EXPECT_TRUE(Active("Days/Day1/Highlight"));
    EXPECT_TRUE(Active("Days/Day2/Cover"));

    ASSERT_EQ(Click("DailyRewardPanel/ButtonClaimDay1"), engine::ClickResult::Clicked);
    EXPECT_EQ(Coins(), 500);
    // A second press finds day 1 no longer offered: no second payment, day 2 untouched.
    Click("DailyRewardPanel/ButtonClaimDay1");
    EXPECT_EQ(Coins(), 500);
    const DailyRewardData stored = Stored();
    EXPECT_EQ(stored.dayCurrent, 1);
    EXPECT_EQ(stored.listDay[0].rewardState, DailyRewardState::CLAIMED);
    EXPECT_EQ(stored.listDay[1].rewardState, DailyRewardState::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(stored.dayLast, now.ToString());
    EXPECT_FALSE(store->IsDirty());
    EXPECT_TRUE(Active("Days/Day1/Claimed"));
    // The top bar's back button leaves it.
    Click("TopBar/BackButton");
    EXPECT_EQ(Depth(), 1);
}

TEST_F(DailyRewardTest, AClaimIsDueTwentyFourHoursLaterNotAtMidnight) {
    const DateTime claim = DateTime::FromCivil(2024, 3, 4, 20, 0, 0);
    SetClaimed(1, claim);
    struct Case {
        DateTime at;
        bool due;
    };
    const Case cases[] = {
        {DateTime::FromCivil(2024, 3, 5, 0, 0, 1), false},
        {DateTime::FromCivil(2024, 3, 5, 19, 59, 59), false},
        {DateTime::FromCivil(2024, 3, 5, 20, 0, 0), true},
        {DateTime::FromCivil(2024, 3, 9, 8, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        now = c.at;
        EXPECT_EQ(daily->IsCanGetDaily(), c.due);
    }
    // Due at start-up: the panel opens by itself, offering day 2.
    now = DateTime::FromCivil(2024, 3, 5, 20, 0, 0);
    ReloadHomeKeepingRecord();
    Step(3);
    EXPECT_TRUE(Shown("DailyRewardPanel"));
    EXPECT_TRUE(Active("ButtonClaim"));
    EXPECT_FALSE(Active("ButtonClaimDay1"));
    EXPECT_FALSE(Active("ButtonClaimDay7"));
    // Not due: it stays closed.
    now = DateTime::FromCivil(2024, 3, 5, 19, 0, 0);
    ReloadHomeKeepingRecord();
    Step(3);
    EXPECT_FALSE(Shown("DailyRewardPanel"));
    EXPECT_EQ(Depth(), 1);
}

TEST_F(DailyRewardTest, AGemDayPaysThroughThePopupOnceOrThreefold) {
    SetClaimed(1, now.AddDays(-1));
    daily->Show_DailyReward();
    Step();
    auto* popup = Object("PopupReward")->GetComponent<PopupReward>();
    Click("DailyRewardPanel/ButtonClaim");
    ASSERT_TRUE(Shown("PopupReward"));
    EXPECT_EQ(TextOf("PopupReward/Box/Gem/Value"), "10");
    // Dismissed without a choice: nothing paid, nothing recorded, the day is still offered.
    engine::Input::PressBack();
    Step();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Record().dayCurrent, 1);
    Click("DailyRewardPanel/ButtonClaim");
    ASSERT_TRUE(Shown("PopupReward"));
    Step(80);
    ASSERT_EQ(Click("PopupReward/Box/DailyButtons/ButtonDailyX3/NoThanksDaily"), engine::ClickResult::Clicked);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Stored().dayCurrent, 2);
    EXPECT_FALSE(popup->IsShown());
    // Day 3 the next day, tripled after the advertisement.
    now = now.AddDays(1);
    daily->Show_DailyReward();
    Step();
    Click("DailyRewardPanel/ButtonClaim");
    popup->Button_Daily_X3_Success_OK();
    ASSERT_EQ(Click("PopupReward/Box/DailyButtons/ButtonX3Success"), engine::ClickResult::Clicked);
    EXPECT_EQ(Coins(), 3000);
    EXPECT_EQ(Stored().dayCurrent, 3);
    // Day 4 tripled, then dismissed with the back key instead of its button: still paid, once.
    now = now.AddDays(1);
    daily->Show_DailyReward();
    Step();
    Click("DailyRewardPanel/ButtonClaim");
    popup->Button_Daily_X3_Success_OK();
    engine::Input::PressBack();
    Step(2);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Gems(), 70);
    EXPECT_EQ(Stored().dayCurrent, 4);
    // A stale press on the claim button pays and records nothing more.
    daily->Button_Claim();
    daily->Button_Claim_X3();
    EXPECT_EQ(Coins(), 3000);
    EXPECT_EQ(Gems(), 70);
    EXPECT_EQ(Record().dayCurrent, 4);
}

TEST_F(DailyRewardTest, DaySevenGivesItsFighterAndEndsTheCalendar) {
    const int fighter = static_cast<int>(Record().listDay[6].reward.valueReward);
    ASSERT_FALSE(state->IsOwned(fighter));
    SetClaimed(6, now.AddDays(-2));
    daily->Show_DailyReward();
    Step();
    EXPECT_TRUE(Active("ButtonClaimDay7"));
    EXPECT_FALSE(Active("ButtonClaim"));
    Click("DailyRewardPanel/ButtonClaimDay7");
    EXPECT_TRUE(state->IsOwned(fighter));
    EXPECT_TRUE(Shown("PopupUnlockCharacter"));
    EXPECT_EQ(Stored().dayCurrent, 7);
    now = now.AddDays(30);
    EXPECT_FALSE(daily->IsCanGetDaily());
    menu->BackClick();
    menu->BackClick();
    ASSERT_EQ(Depth(), 1);
    daily->Show_DailyReward();
    Step();
    EXPECT_EQ(Depth(), 1);
}

TEST_F(DailyRewardTest, StoredStampsAreReadOrRepairedAndStoredAgain) {
    struct Case {
        const char* stored;
        const char* read;  // and stored again, when it differs
    };
    const Case cases[] = {
        {"03/04/2024 08:00:00", "03/04/2024 08:00:00"},
        {"3/4/2024 8:00:00 PM", "03/04/2024 20:00:00"},    // the legacy 12-hour form reads as it is
        {"03/04/2024 20:00:00 nm", "03/04/2024 20:00:00"}, // an unknown designator is dropped
        {"not a date", "01/01/0001 00:00:00"},              // unreadable even shortened: never, so due
        {"", "01/01/0001 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetClaimed(1, now);
        Record().dayLast = c.stored;
        EXPECT_EQ(daily->ConvertToDateTime().ToString(), c.read);
        if (DateTime::Parse(c.stored)) continue;
        EXPECT_EQ(Record().dayLast, c.read);
        EXPECT_EQ(Stored().dayLast, c.read);
    }
    Record().dayLast = "not a date";
    EXPECT_TRUE(daily->IsCanGetDaily());
}

TEST_F(DailyRewardTest, NeverShownBeforeTheFirstFight) {
    engine::Prefs::DeleteKey("FIRST_TIME_PLAY");
    daily->Show_DailyReward();
    Step();
    EXPECT_EQ(Depth(), 1);
    EXPECT_FALSE(Shown("DailyRewardPanel"));
}

}  // namespace
