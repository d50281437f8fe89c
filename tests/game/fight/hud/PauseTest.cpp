// The pause popup: freezing and giving back the time scale, its panels, the
// quit confirmation's wording and what a quit records; the not-enough-mana
// notice's flash.
#include "tests/game/fight/manager/FightFixture.h"

#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "game/fight/hud/PopupPauseController.h"
#include "game/menus/settings/SettingController.h"

namespace {

// Runs real fights through the shared fixture, works the pause popup by method call or back key,
// and reads the result from the canvas groups, the time scale, the trace and the active scene. The
// pause is one of several writers of the time scale: its 0 wins while it is held, and the scale of
// the others returns on resume. Leaving a fight goes through QuitGamePlay and then ClickYesQuit,
// except in training, where the first call already quits. The new scene is checked one frame after
// the quit.
class PauseTest : public FightFixture {
protected:
    // Returns null when the scene has no such object, so that a test can assert on it.
    PopupPauseController* Popup() {
        engine::GameObject* go = engine::GameObject::Find("PopupPause");
        return go ? go->GetComponent<PopupPauseController>() : nullptr;
    }
    static bool Shown(const engine::Weak<engine::CanvasGroup>& g) { return PopupPauseController::IsShown(g.Get()); }
};

TEST_F(PauseTest, PauseFreezesAndResumeGivesBackWhatWasThere) {
    StartAndRelease(FightMode::VersusMode);
    PopupPauseController* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // resumed is the scale expected after the pause: 1 with no other writer, 0.5 under slow
    // motion, and 0 under a charge, which must stay frozen.
    struct Case { bool slow; bool charge; float resumed; };
    for (Case c : {Case{false, false, 1}, Case{true, false, 0.5f}, Case{false, true, 0}}) {
        if (c.slow) TimeScaleOwner::Set(TimeScaleWriter::SlowMotion, 0.5f);
        if (c.charge) TimeScaleOwner::Set(TimeScaleWriter::Charge, 0);
        popup->OpenPopupPause();
        EXPECT_TRUE(Shown(popup->cgThis));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        // A writer that sets its scale meanwhile does not restart the fight.
        TimeScaleOwner::Set(TimeScaleWriter::HitStop, 1);
        // Thirty frames at scale 0, to show that the other writer does not win later either.
        Frames(30);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        TimeScaleOwner::Release(TimeScaleWriter::HitStop);
        popup->ResumeGame();
        EXPECT_FALSE(Shown(popup->cgThis));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.resumed);
        // Both are released whether or not this case set them, and the scale must be back at 1
        // before the next case.
        TimeScaleOwner::Release(TimeScaleWriter::SlowMotion);
        TimeScaleOwner::Release(TimeScaleWriter::Charge);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
}

TEST_F(PauseTest, PanelsOverAndInsteadOfThePopup) {
    StartAndRelease(FightMode::VersusMode);
    PopupPauseController* popup = Popup();
    popup->OpenPopupPause();
    // Settings and rating open over the popup, which stays visible beneath them.
    popup->OpenSetting();
    EXPECT_TRUE(Shown(popup->cgSetting));
    EXPECT_TRUE(Shown(popup->cgThis));
    EXPECT_EQ(popup->cgSetting->GetComponent<SettingController>()->timesOpened, 1);
    popup->CloseSetting();
    popup->OpenRate();
    EXPECT_TRUE(Shown(popup->cgRate));
    popup->CloseRate();
    EXPECT_FALSE(Shown(popup->cgRate));
    // The control panel and the quit confirmation take the popup's place instead, so closing them
    // has to bring it back.
    popup->ShowControlPanel();
    EXPECT_TRUE(Shown(popup->cgControl));
    EXPECT_FALSE(Shown(popup->cgThis));
    popup->CloseControl();
    EXPECT_FALSE(Shown(popup->cgControl));
    EXPECT_TRUE(Shown(popup->cgThis));
    popup->QuitGamePlay();
    EXPECT_TRUE(Shown(popup->cgConfirmQuit));
    EXPECT_FALSE(Shown(popup->cgThis));
    popup->ClickNoQuit();
    EXPECT_FALSE(Shown(popup->cgConfirmQuit));
    EXPECT_TRUE(Shown(popup->cgThis));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);  // still frozen
}

TEST_F(PauseTest, TheBackKeyOpensThePopupAndClosesWhatIsOnTop) {
    StartAndRelease(FightMode::VersusMode);
    PopupPauseController* popup = Popup();
    ASSERT_NE(popup, nullptr);
    auto back = [&] {
        // The press is only queued input until a frame runs, so each press is followed by one.
        engine::Input::PressBack();
        Frames(1);
    };
    // With nothing open, the key opens the pause.
    back();
    EXPECT_TRUE(Shown(popup->cgThis));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Each press closes one thing: the panel on top, then the popup itself.
    struct Step {
        // Pointers to members let one loop cover all four panels: the method that opens a panel
        // and the group that shows it.
        void (PopupPauseController::*open)();
        engine::Weak<engine::CanvasGroup> PopupPauseController::*group;
    } steps[] = {
        {&PopupPauseController::OpenSetting, &PopupPauseController::cgSetting},
        {&PopupPauseController::OpenRate, &PopupPauseController::cgRate},
        {&PopupPauseController::ShowControlPanel, &PopupPauseController::cgControl},
        {&PopupPauseController::QuitGamePlay, &PopupPauseController::cgConfirmQuit},
    };
    for (const Step& step : steps) {
        (popup->*step.open)();
        ASSERT_TRUE(Shown(popup->*step.group));
        back();
        EXPECT_FALSE(Shown(popup->*step.group));
        // Holds for both kinds of panel: the popup was either still there or has been brought
        // back.
        EXPECT_TRUE(Shown(popup->cgThis));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    }
    // No panel is left on top, so this press closes the popup and lets the fight run.
    back();
    EXPECT_FALSE(Shown(popup->cgThis));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    std::vector<std::string> actions;
    for (const auto& e : TraceOf("pause")) actions.push_back(e.value("action", ""));
    // Opening settings, rating or controls adds nothing to the trace, and neither does closing a
    // panel with the key.
    EXPECT_EQ(actions, (std::vector<std::string>{"open", "confirm_quit", "resume"}));
}

TEST_F(PauseTest, ConfirmationWordingByMode) {
    // Gives the term a known English text, so that the label can be compared word for word below.
    engine::Localization::Current().SetTerm("English", "WARNINGSTORY", "Leave the story fight?");
    // Tutorial and None have no term and yield an empty string, not null.
    struct Case { FightMode mode; const char* term; };
    for (Case c : {Case{FightMode::StoryMode, "WARNINGSTORY"}, Case{FightMode::VersusMode, "WARNINGVERSUS"},
                   Case{FightMode::Tourament, "WARNINGQUITTOURNAMENT"}, Case{FightMode::Tutorial, ""},
                   Case{FightMode::None, ""}})
        EXPECT_STREQ(PopupPauseController::ConfirmTermOf(c.mode), c.term);

    StartAndRelease(FightMode::StoryMode);
    PopupPauseController* popup = Popup();
    popup->OpenPopupPause();
    popup->QuitGamePlay();
    EXPECT_EQ(popup->confirmTerm, "WARNINGSTORY");
    EXPECT_EQ(popup->txtNotifiConfirmQuit->text(), "Leave the story fight?");
    // A mode without its own term keeps the one shown before.
    popup->ClickNoQuit();
    // The mode is switched under the running fight to reach the case of an empty term.
    mode->fightMode = FightMode::None;
    popup->QuitGamePlay();
    EXPECT_EQ(popup->confirmTerm, "WARNINGSTORY");
}

TEST_F(PauseTest, QuitStopsTheFightAndGoesHomeAtScaleOne) {
    StartAndRelease(FightMode::StoryMode);
    // A copy taken before the quit, to compare the progress with afterwards.
    const StoryDataSave story = pooling->storyData;
    // Kept now because the object is checked after the quit. That check must come before the next
    // frame, which replaces the scene.
    engine::GameObject* playerObject = &Player()->gameObject();
    // Leaves a second writer holding the scale, so that ending at 1 proves the quit drops this one
    // as well as the pause.
    TimeScaleOwner::Set(TimeScaleWriter::SlowMotion, 0.5f);
    PopupPauseController* popup = Popup();
    popup->OpenPopupPause();
    popup->QuitGamePlay();
    popup->ClickYesQuit();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(TimeScaleOwner::Holds(TimeScaleWriter::SlowMotion));
    EXPECT_FALSE(playerObject->activeSelf());
    EXPECT_EQ(TraceCount("fight_quit"), 1);
    EXPECT_EQ(TraceCount("fight_result"), 0);  // a quit is no loss
    EXPECT_EQ(pooling->storyData.currentMapOpen, story.currentMapOpen);
    EXPECT_EQ(pooling->storyData.isFirstWins, story.isFirstWins);
    // The home scene becomes active with the next frame, not inside ClickYesQuit.
    Frames(1);
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), "HomeScene");
}

TEST_F(PauseTest, QuitRecordsByMode) {
    // Training asks no confirmation.
    StartAndRelease(FightMode::Training);
    Popup()->OpenPopupPause();
    // Quits directly; ClickYesQuit is not called here.
    Popup()->QuitGamePlay();
    EXPECT_EQ(TraceCount("fight_quit"), 1);
    Frames(1);
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), "HomeScene");
}

TEST_F(PauseTest, QuittingATournamentClearsTheBracket) {
    // A half-played bracket, filled in before the fight starts, so that the cleared values below
    // differ from it.
    pooling->touramentData.wave = 3;
    pooling->touramentData.isWaveWin = {true, true, true, false, false};
    pooling->touramentData.listCharacterWave1_16 = {1, 2, 3};
    StartAndRelease(FightMode::Tourament);
    // Called without opening the popup first; the quit does not depend on it being shown.
    Popup()->ClickYesQuit();
    EXPECT_EQ(pooling->touramentData.wave, 0);
    // The list keeps its five entries, all false, rather than becoming empty.
    EXPECT_EQ(pooling->touramentData.isWaveWin, std::vector<bool>(5, false));
    EXPECT_TRUE(pooling->touramentData.listCharacterWave1_16.empty());
    // The tournament data must also have an entry in the preferences.
    EXPECT_TRUE(engine::Prefs::HasKey("TouramentData"));
}

TEST_F(PauseTest, QuittingVersusDropsATrialFighterOnly) {
    pooling->listElementDataCharacter.push_back(Entry(40, 40, TranformState::CanNotTranform));
    pooling->listElementDataCharacter.back().unlockType = UnlockType::UnlockCoin;
    engine::Templates::Register("Player/40", [] { return MakeFighter<PlayerController>(true, 40); });
    // The fixture's own fighter stays chosen after the quit, while 40, which is still to be
    // unlocked with coins, is replaced by 0.
    for (int chosen : {kPlayer, 40}) {
        SCOPED_TRACE(chosen);
        if (chosen == 40) {
            // The second round needs a fresh fight, so the fixture is rebuilt by hand, and the
            // extra fighter has to be entered again.
            TearDown();
            SetUp();
            pooling->listElementDataCharacter.push_back(Entry(40, 40, TranformState::CanNotTranform));
            pooling->listElementDataCharacter.back().unlockType = UnlockType::UnlockCoin;
            engine::Templates::Register("Player/40", [] { return MakeFighter<PlayerController>(true, 40); });
        }
        StartFight(FightMode::VersusMode, chosen);
        // Waits up to 400 steps until the player's controls are released, since this fight is
        // started with a chosen fighter.
        ASSERT_TRUE(StepUntil([&] { return Player() && !Player()->isFreezeeControll; }, 400));
        Popup()->ClickYesQuit();
        EXPECT_EQ(pooling->idPlayerChoose, chosen == kPlayer ? kPlayer : 0);
    }
}

TEST_F(PauseTest, NotEnoughManaFlashesOncePerFlash) {
    StartAndRelease(FightMode::VersusMode);
    gm->ShowNotEnoughMana();
    EXPECT_EQ(gm->txtNotEnoughMana->color(), engine::Color::white());
    // The flash lasts 0.9 s in all, so the second call falls inside it.
    Seconds(0.5f);
    gm->ShowNotEnoughMana();  // during the flash: ignored
    const auto calls = TraceOf("not_enough_mana");
    // Both calls are traced; the flash field tells whether the call started one.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0]["flash"].get<bool>());
    EXPECT_FALSE(calls[1]["flash"].get<bool>());
    // Three 0.3 s loops white-red-white-red, then transparent white.
    Seconds(0.5f);
    EXPECT_EQ(gm->txtNotEnoughMana->color(), gm->startColorText);
    gm->ShowNotEnoughMana();
    EXPECT_TRUE(TraceOf("not_enough_mana").back()["flash"].get<bool>());
}

}  // namespace
