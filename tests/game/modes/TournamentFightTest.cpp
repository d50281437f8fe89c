// The tournament's death handling in a real fight scene: the revive offer,
// its 4 s bar, and the loss recorded once per fight.
#include "StoryFightFixture.h"

#include "game/modes/tournament/WinLoseTourament.h"

namespace {

class TournamentFightTest : public StoryFightFixture {
protected:
    void StartTournament() {
        if (gm) {
            rt->scenes().LoadScene("HomeScene");
            Frames(2);
        }
        pooling->touramentData.ClearTourament();
        pooling->touramentData.listCharacterWave1_16 = {kPlayer, kNpc};
        StartAndRelease(FightMode::Tourament);
        tournament = dynamic_cast<WinLoseTourament*>(GameManager::WinLoseTourament.Get());
        ASSERT_NE(tournament, nullptr);
    }
    WinLoseTourament* tournament = nullptr;
};

TEST_F(TournamentFightTest, EveryWayOutOfTheReviveOfferRecordsTheLossOnce) {
    enum class Way { TimeOut, Decline, DeclineTwiceAndAFall, SecondFall };
    for (Way way : {Way::TimeOut, Way::Decline, Way::DeclineTwiceAndAFall, Way::SecondFall}) {
        SCOPED_TRACE(static_cast<int>(way));
        ads->loaded = true;
        StartTournament();
        const int before = TraceCount("tournament_lose");
        tournament->ShowFirstDie();
        ASSERT_TRUE(Shown(tournament->cgRevive));
        const engine::Weak<engine::CanvasGroup> revive(tournament->cgRevive);
        switch (way) {
            case Way::TimeOut:
                Seconds(3.9f);
                EXPECT_TRUE(Shown(tournament->cgRevive)) << "the bar runs a little over 4 s";
                EXPECT_EQ(pooling->touramentData.wave, 0);
                Seconds(0.3f);
                break;
            case Way::Decline: tournament->ClickBtnNoRevive(); break;
            case Way::DeclineTwiceAndAFall:
                // All in one frame, before the home scene replaces this one.
                tournament->ClickBtnNoRevive();
                tournament->ClickBtnNoRevive();
                tournament->ShowFirstDie();
                break;
            case Way::SecondFall:
                tournament->ShowAdRevive();
                tournament->ShowAdRevive();
                EXPECT_EQ(ads->shows, 1);
                AdPays();
                EXPECT_FALSE(Shown(tournament->cgRevive));
                EXPECT_FLOAT_EQ(Player()->currentHealth, pooling->dataCharacter.GetPrivateData(kPlayer)->maxHp * 0.5f);
                EXPECT_EQ(pooling->touramentData.wave, 0) << "revived: the fight goes on";
                ads->loaded = true;
                tournament->ShowFirstDie();
                break;
        }
        // The loss loads the home scene at once here (the fixture has no loading screen): the panel may be gone.
        EXPECT_FALSE(revive && Shown(revive.Get()));
        EXPECT_EQ(TraceCount("tournament_lose"), before + 1);
        EXPECT_EQ(pooling->touramentData.wave, 1);
        EXPECT_FALSE(pooling->touramentData.isWaveWin[0]);
        Frames(1);
        EXPECT_EQ(rt->scenes().GetActiveScene()->name(), "HomeScene");
    }
}

TEST_F(TournamentFightTest, NoReviveWithoutAnAdvertisementOrAfterTheTimeOutHit) {
    for (bool timeOut : {false, true}) {
        ads->loaded = timeOut;  // the time-out hit offers nothing even with an advertisement
        StartTournament();
        gm->isEndgame = timeOut;
        const engine::Weak<engine::CanvasGroup> revive(tournament->cgRevive);
        tournament->ShowFirstDie();
        EXPECT_FALSE(revive && Shown(revive.Get())) << timeOut;
        EXPECT_EQ(pooling->touramentData.wave, 1);
    }
}

}  // namespace
