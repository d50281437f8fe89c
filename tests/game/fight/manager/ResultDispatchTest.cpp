// The result hand-off per fight mode, the story mission flags, the versus
// revive and the tutorial's real fight.
#include "FightFixture.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/MyFireBaseRemoteConfig.h"
#include "game/modes/dialogue/StoryConversation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/modes/tutorial/TutorialController.h"
#include "game/modes/tutorial/WinLoseTutorial.h"
#include "game/modes/storyresult/WinLoseStory.h"
#include "game/modes/tournament/WinLoseTourament.h"
#include "game/modes/versus/WinLoseVersusController.h"

namespace {

// The stand-in a result slot holds.
template <class StandIn> StandIn* Screen(const engine::Weak<ResultScreen>& slot) {
    // The cast gives null both for an empty slot and for a screen of another type, so callers
    // check the pointer before they use it.
    return dynamic_cast<StandIn*>(slot.Get());
}
TutorialController* Tutorial() { return TutorialController::Current(); }

// A test here reaches a result in one of two ways: through KnockOut, which goes through the hit,
// the fall and the dispatch, or by calling GameWin or GameLose directly, which checks the hand-off
// without waiting for a fall.
class ResultDispatchTest : public FightFixture {
protected:
    // A lethal hit on one side and the knock-out sequence up to the result.
    void KnockOut(BaseController* loser) {
        // The counter is read before the hit, because one test knocks a fighter out twice: the
        // wait is for one more dispatch than there was, not for the first one.
        const int before = GameManager::resultsDispatched;
        loser->GetHit(1e6f, false, false, false, false, 0, true);
        // A failed assertion leaves only this helper. The calling test goes on to its own checks.
        ASSERT_TRUE(StepUntil([&] { return GameManager::resultsDispatched > before; }, 900));
    }
};

// The three flags stand for the win itself, the time left and the health left. A flag is set when
// this win earns it or when it was stored before. In the last row, 0 s and a tenth of the health
// earn neither of the last two, yet the stored third flag survives, giving {1, 0, 1}.
TEST_F(ResultDispatchTest, StoryWinBuildsTheMissionFlags) {
    struct Case { float timeLeft; float healthShare; std::vector<int> stored; std::vector<int> flags; };
    const Case cases[] = {
        {29.9f, 0.9f, {0, 0, 0}, {1, 0, 1}},  // under 30 s left: no time flag
        {29.9f, 0.9f, {1, 1, 0}, {1, 1, 1}},  // earned before: kept
        {30.0f, 0.5f, {0, 0, 0}, {1, 1, 0}},  // exactly half the start health: no health flag
        {100, 0.51f, {0, 0, 0}, {1, 1, 1}},
        {0, 0.1f, {0, 0, 1}, {1, 0, 1}},
    };
    // This index has to match the entry of listMissionStory written in the loop, since the stored
    // flags belong to the open map.
    pooling->storyData.currentMapOpen = 2;
    StartAndRelease(FightMode::StoryMode);
    auto* screen = Screen<WinLoseStory>(GameManager::WinLoseStory);
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        // The stored flags are rewritten for each case, so a row starts from its own values and
        // not from what the win before it left.
        pooling->listMissionStory[2] = MissionStoryMap(c.stored);
        // The round's end is an absolute time, so the time left is added to the current time. No
        // frame runs between here and GameWin, which keeps 29.9 and 30.0 on their own sides of the
        // limit.
        gm->timeEndInRound = engine::Time::time() + c.timeLeft;
        // The share is taken of the health the player started with. With 0.5 the flag stays off
        // and with 0.51 it is set, so the comparison is strict.
        Player()->currentHealth = gm->healthPlayerStart * c.healthShare;
        gm->GameWin();
        EXPECT_EQ(screen->listMission, c.flags) << c.timeLeft << " " << c.healthShare;
    }
}

TEST_F(ResultDispatchTest, StoryLoseAfterARealKnockOut) {
    StartAndRelease(FightMode::StoryMode);
    KnockOut(Player());
    auto* screen = Screen<WinLoseStory>(GameManager::WinLoseStory);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TraceCount("story_first_die"), 1);
    EXPECT_EQ(gm->koEffectPlays, 1);
    // The clock runs on behind the result.
    const std::string text = ClockText();
    // A little more than one second is enough to change even a text that shows whole seconds.
    Seconds(1.1f);
    EXPECT_NE(ClockText(), text);
}

TEST_F(ResultDispatchTest, VersusFirstDeathReviveThenLose) {
    StartAndRelease(FightMode::VersusMode);
    ASSERT_NE(Screen<WinLoseVersusController>(GameManager::WinLoseVersus), nullptr);
    KnockOut(Player());
    EXPECT_EQ(TraceCount("versus_first_die"), 1);

    // The revive advertisement taken: the versus screen marks it and revives.
    mode->isFirstDiePlayer = true;
    // One call has to undo the end of the fight on three sides: the player's death and health, the
    // winner's isWinGame and canNotTakeDmg, and the manager's end flag and control lock. A part
    // left behind would leave the fight half ended.
    Player()->RegenPercentHp(0.5f);
    const CharacterPrivateData* record = pooling->dataCharacter.GetPrivateData(kPlayer);
    EXPECT_FLOAT_EQ(Player()->currentHealth, record->maxHp * 0.5f);
    EXPECT_FALSE(Player()->isDead);
    EXPECT_FALSE(Npc()->isWinGame);
    EXPECT_FALSE(Npc()->canNotTakeDmg);
    EXPECT_FALSE(gm->isEndgame);
    EXPECT_FALSE(gm->objLockController->activeSelf());
    EXPECT_EQ(Player()->GetInt("Dead"), 0);
    EXPECT_TRUE(Player()->rb->isKinematic());
    EXPECT_EQ(Player()->rb->constraints(), engine::RigidbodyConstraints2D::None);

    // The revived fighter moves again.
    Seconds(1);
    const float x = Player()->transform().position().x;
    engine::Input::SetAxes(1, 0);
    Seconds(0.5f);
    // The axes hold until they are set again, so without this the fighter would still be walking
    // during the second knock-out.
    engine::Input::SetAxes(0, 0);
    EXPECT_GT(Player()->transform().position().x, x + 0.5f);

    KnockOut(Player());
    EXPECT_EQ(TraceCount("versus_first_die"), 1) << "a revived fighter's next fall offers no revive";
}

TEST_F(ResultDispatchTest, VersusWinStopsTheClock) {
    StartAndRelease(FightMode::VersusMode);
    KnockOut(Npc());
    EXPECT_EQ(TraceCount("versus_win"), 1);
    const std::string text = ClockText();
    // Three seconds would show in the text if the clock still ran. A story loss, by contrast,
    // leaves it running.
    Seconds(3);
    EXPECT_EQ(ClockText(), text);
}

TEST_F(ResultDispatchTest, TournamentWinRecordsTheRoundAndGoesHome) {
    // Waves count from 0, so this is the second round: the win sets isWaveWin[1], leaves
    // isWaveWin[0] alone and moves the wave on to 2.
    pooling->touramentData.wave = 1;
    StartAndRelease(FightMode::Tourament);
    gm->GameWin();
    EXPECT_EQ(pooling->touramentData.wave, 2);
    EXPECT_TRUE(pooling->touramentData.isWaveWin[1]);
    EXPECT_FALSE(pooling->touramentData.isWaveWin[0]);
    EXPECT_TRUE(engine::Prefs::HasKey("TouramentData"));
    EXPECT_EQ(TraceCount("tournament_first_die"), 0);
    // The scene change is checked after a frame, not straight after the call.
    Frames(1);
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), "HomeScene");
}

TEST_F(ResultDispatchTest, TournamentLoseWithoutAnAdvertisementRecordsTheLossAndGoesHome) {
    StartAndRelease(FightMode::Tourament);
    ASSERT_NE(dynamic_cast<WinLoseTourament*>(GameManager::WinLoseTourament.Get()), nullptr);
    gm->GameLose();
    EXPECT_EQ(TraceCount("tournament_first_die"), 1);
    // The wave moves on after a loss too, so it is isWaveWin[0] staying false that tells the loss
    // from a win.
    EXPECT_EQ(pooling->touramentData.wave, 1);
    EXPECT_FALSE(pooling->touramentData.isWaveWin[0]);
    Frames(1);
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), "HomeScene");
}

TEST_F(ResultDispatchTest, TrainingRefillsInsteadOfDying) {
    StartAndRelease(FightMode::Training);
    Npc()->GetHit(1e6f, false, false, false, false, 0, true);
    const CharacterPrivateData* record = pooling->dataCharacter.GetPrivateData(kNpc);
    EXPECT_FALSE(Npc()->isDead);
    EXPECT_FLOAT_EQ(Npc()->currentHealth, record->maxHp);
    // This leaves time for a knock-out sequence to reach its result, had the hit started one.
    Seconds(6);
    EXPECT_EQ(TraceCount("fight_result"), 0);
    // Mode None and training hand nothing to a screen.
    gm->GameWin();
    gm->GameLose();
    // Counts cannot be negative, so a sum of zero means that none of these events was traced.
    EXPECT_EQ(TraceCount("versus_win") + TraceCount("versus_lose") + TraceCount("versus_first_die"), 0);
    EXPECT_EQ(TraceCount("story_first_die") + TraceCount("story_win"), 0);
}

TEST_F(ResultDispatchTest, TutorialFightAndItsResultScreen) {
    // The key has to go before the fight starts, because the tutorial's result screen registers
    // only while the tutorial is not completed.
    engine::Prefs::DeleteKey("Tutorial");
    StartFight(FightMode::Tutorial);
    // The tutorial opponent is a copy of the scene's, held still for the lessons.
    ASSERT_TRUE(StepUntil([&] { return TraceCount("tutorial_line") > 0; }, 60));
    ASSERT_NE(gm->controllerPhaseTutorial.Get(), nullptr);
    EXPECT_TRUE(Npc()->isTutorialFreezee);
    EXPECT_EQ(TraceCount("clock"), 0);
    // The lessons skipped: 2.4 s later the real fight starts.
    EXPECT_FALSE(Player()->isFreezeeControll);
    Tutorial()->SkipAllTutorial();
    EXPECT_TRUE(Player()->isFreezeeControll);
    const CharacterPrivateData* record = pooling->dataCharacter.GetPrivateData(kPlayer);
    EXPECT_FLOAT_EQ(Player()->currentMana, 400 * 0.8f);
    EXPECT_FLOAT_EQ(Player()->currentHealth, record->maxHp);
    // This stops just short of the 2.4 s delay. The lock must still hold here and be gone within
    // the next 20 steps, which pins the delay from both sides.
    Seconds(2.3f);
    EXPECT_TRUE(Player()->isFreezeeControll);
    EXPECT_TRUE(gm->objLockController->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !Player()->isFreezeeControll; }, 20));
    EXPECT_TRUE(Player()->isCompleteTutorial);
    // The confirmation stops blocking and the control lock is lifted.
    EXPECT_FALSE(Tutorial()->cgConfirmSkip->blocksRaycasts);
    EXPECT_FALSE(gm->objLockController->activeSelf());
    // The opponent: 30 % of its record's health, no longer held by the tutorial.
    EXPECT_FLOAT_EQ(Npc()->currentHealth, pooling->dataCharacter.GetPrivateData(kNpc)->maxHp * 0.3f);
    EXPECT_TRUE(Npc()->isCompleteTutorial);
    EXPECT_FALSE(Npc()->isTutorialFreezee);
    // The opponent's freeze may outlast the player's, so it is checked about a second later.
    Seconds(1.05f);
    EXPECT_FALSE(Npc()->isFreezeeControll);

    auto* screen = Screen<WinLoseTutorial>(GameManager::WinLoseTutorial);
    ASSERT_NE(screen, nullptr);
    gm->GameWin();
    EXPECT_EQ(screen->cgWin->alpha(), 1);
    gm->GameLose();
    EXPECT_EQ(screen->cgLose->alpha(), 1);
}

TEST_F(ResultDispatchTest, VersusRecordResetAndReplay) {
    // The fighter is added as one to be bought with coins, so choosing it below counts as a trial.
    pooling->listElementDataCharacter.push_back(Entry(40, 40, TranformState::CanNotTranform));
    pooling->listElementDataCharacter.back().unlockType = UnlockType::UnlockCoin;
    // With 0 the replay starts the record over: the index goes from 2 to 0 and the first win is
    // cleared. With 1 both are kept.
    for (int oneRound : {0, 1}) {
        SCOPED_TRACE(oneRound);
        rt->BeginConstruction();
        auto* remote = engine::GameObject::Create("Remote")->AddComponent<MyFireBaseRemoteConfig>();
        rt->EndConstruction();
        ObjectPooling::FirebaseRemote = remote;
        remote->isOneVersusRound = oneRound;
        mode->isWinPlayers = {true, true, false};
        mode->indexFightVersus = 2;
        mode->isFirstDiePlayer = true;
        mode->ReplayVersus();
        EXPECT_FALSE(mode->isFirstDiePlayer);
        EXPECT_EQ(mode->indexFightVersus, oneRound ? 2 : 0);
        EXPECT_EQ(mode->isWinPlayers[0], oneRound == 1);

        boost->isBoostHp = true;
        pooling->idPlayerChoose = 40;  // not owned: a trial
        pooling->idNpcChoose = kNpc;
        // ReplayVersus has just cleared this flag, so it is set again for ResetVersusData to
        // clear.
        mode->isFirstDiePlayer = true;
        mode->ResetVersusData();
        EXPECT_FALSE(boost->isBoostHp);
        EXPECT_EQ(pooling->idPlayerChoose, 0);
        EXPECT_EQ(pooling->idNpcChoose, 0);
        EXPECT_FALSE(mode->isFirstDiePlayer);
        // The object is destroyed at once, so the next pass does not begin with two configurations
        // alive.
        engine::DestroyImmediate(&remote->gameObject());
    }
}

TEST_F(ResultDispatchTest, ResultScreenSlotsAreTheScenes) {
    StartAndRelease(FightMode::VersusMode);
    EXPECT_NE(GameManager::WinLoseStory.Get(), nullptr);
    EXPECT_NE(GameManager::WinLoseVersus.Get(), nullptr);
    EXPECT_NE(GameManager::WinLoseTourament.Get(), nullptr);
    // The tutorial screen registers only while the tutorial is not completed.
    EXPECT_EQ(GameManager::WinLoseTutorial.Get(), nullptr);
}

}  // namespace
