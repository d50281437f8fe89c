// The mode selection and the story map on the real home scene, clicked as a
// player clicks them.
#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "game/core/ManagerFightMode.h"
#include "game/menus/HomeFixture.h"
#include "game/modes/select/SelectModeController.h"
#include "game/modes/story/ElementStory.h"
#include "game/modes/story/StoryController.h"

namespace {

// Clicks through the mode selection panel and the story map, then compares what is on screen with
// the records in memory and, for some steps, with the text saved in the preferences. A test first
// writes the state it needs. It then opens the panel for one mode, or rebuilds the home scene so
// that the map is built from the changed records. Object paths name what is clicked and what is
// read. After a rebuild, pointers into the old scene must be fetched again.
class ModeScreensTest : public HomeFixture {
protected:
    // The base set-up comes first because the chosen fighter is written into its state. A test
    // that needs the fighter chooser sets this back to None.
    void SetUp() override {
        HomeFixture::SetUp();
        // A story fighter chosen: Go opens the map at once.
        state->storyData.characterSelect = static_cast<CharacterName>(15);
    }
    // The mode is a raw FightMode value: 0 story, 1 versus, 2 tournament. Play opens the panel
    // with whatever mode was current, so the mode is set afterwards and FirstOpenPanel is called
    // again to show the panel for it.
    void OpenModes(int mode) {
        Click("MainMenuCanvas/ButtonPlay");
        ObjectPooling::ManagerFightMode->SetFightMode(static_cast<FightMode>(mode));
        Select()->FirstOpenPanel();
    }
    static SelectModeController* Select() { return Part<SelectModeController>("SelectModePanel"); }
    static bool Active(const std::string& p) { return Object(p)->activeInHierarchy(); }
    static std::string Gold() { return TextOf("SelectModePanel/Reward/Gold/Value"); }
    // Reads the saved text, not the record in memory, so a change that was made but not saved
    // shows up as a difference.
    static nlohmann::json Stored(const char* key) { return nlohmann::json::parse(engine::Prefs::GetString(key)); }
    // The home scene built anew from the records as they are now.
    void ReloadHome() {
        // The steps let the load finish and the new scene start. The menu pointer still refers to
        // the canvas of the old scene until it is fetched again, so it must come last.
        rt->scenes().LoadScene(LoadingScene::HomeScene);
        for (int i = 0; i < 5; ++i) Step();
        menu = MainMenuCanvas::Current();
    }
    // Takes the place on the map being shown, 0 to 17, not the level number. On map 2, place 4 is
    // level 2 * 18 + 4 = 40.
    static Story::ElementStory* Level(int p) {
        return Part<Story::ElementStory>("StoryUpdate/Levels/Level" + std::to_string(p));
    }
};

TEST_F(ModeScreensTest, VersusDifficultyShowsItsRewardAndIsSavedAtOnce) {
    OpenModes(1);
    struct Case { int option; std::string golds; };
    // The order 2, 0, 1 makes each click after the first a real change of option, and lets the
    // reward go down as well as up.
    for (const Case& c : {Case{2, "500"}, Case{0, "150"}, Case{1, "300"}}) {
        Click("SelectModePanel/Difficulty/Option" + std::to_string(c.option));
        EXPECT_EQ(static_cast<int>(state->UserEmpty.versusMode), c.option);
        // Read straight after the click, with no Go and no closing of the panel, so the choice
        // itself must have saved the record.
        EXPECT_EQ(Stored("UserEmpty")["versusMode"], c.option);
        EXPECT_EQ(Gold(), c.golds);
        EXPECT_TRUE(Active("SelectModePanel/Reward/Gem"));
    }
    EXPECT_FALSE(Active("SelectModePanel/Reward/RewardCharacter"));
    EXPECT_EQ(ObjectPooling::ManagerFightMode->fightMode, FightMode::VersusMode);
}

TEST_F(ModeScreensTest, AMissingRewardRowShowsNoReward) {
    // Only the row for option 0 is left, so option 2 points past the end of the list. The whole
    // reward block must then hide, and come back when an option with a row is picked.
    state->dataVersusReward.listReward.resize(1);
    OpenModes(1);
    Click("SelectModePanel/Difficulty/Option2");
    EXPECT_FALSE(Active("SelectModePanel/Reward"));
    Click("SelectModePanel/Difficulty/Option0");
    EXPECT_TRUE(Active("SelectModePanel/Reward"));
}

TEST_F(ModeScreensTest, TournamentDifficultyOutsideARunningTournamentIsKeptInMemoryOnly) {
    state->touramentData.currentDifficult = ModeNpc::Medium;
    OpenModes(2);
    // The stored difficulty's preview: Medium pays gems, Easy none (no gem row).
    EXPECT_EQ(Part<engine::Dropdown>("SelectModePanel/Difficulty")->value(), 1);
    EXPECT_EQ(Gold(), "2000");
    EXPECT_TRUE(Active("SelectModePanel/Reward/Gem"));
    // Taken after the panel has opened, so anything saved by opening it is not counted. Comparing
    // the whole text later shows that no field of the record was saved by the click.
    const std::string stored = engine::Prefs::GetString("TouramentData");
    Click("SelectModePanel/Difficulty/Option0");
    EXPECT_EQ(Gold(), "1000");
    EXPECT_FALSE(Active("SelectModePanel/Reward/Gem"));
    EXPECT_EQ(state->touramentData.currentDifficult, ModeNpc::Easy);
    EXPECT_EQ(engine::Prefs::GetString("TouramentData"), stored);
    EXPECT_FALSE(Shown("PopupWarningChangeDifficult"));
}

TEST_F(ModeScreensTest, ChangingARunningTournamentsDifficultyAsksFirst) {
    // These three fields make the tournament count as begun: the flag, a wave above 0 and a drawn
    // list of fighters. The reset is checked on the same fields.
    state->touramentData.isFirtClickGoTourament = true;
    state->touramentData.wave = 2;
    state->touramentData.listCharacterWave1_16 = {15, 18, 23};
    OpenModes(2);
    Click("SelectModePanel/Difficulty/Option2");
    ASSERT_TRUE(Shown("PopupWarningChangeDifficult"));
    // Refusing must undo the click as well: the dropdown had already moved to 2 and has to return
    // to 0, with the wave untouched.
    Click("PopupWarningChangeDifficult/No");
    EXPECT_FALSE(Shown("PopupWarningChangeDifficult"));
    EXPECT_EQ(Part<engine::Dropdown>("SelectModePanel/Difficulty")->value(), 0);
    EXPECT_EQ(state->touramentData.wave, 2);

    // Asking again after a refusal shows that No does not use up the warning.
    Click("SelectModePanel/Difficulty/Option2");
    ASSERT_TRUE(Shown("PopupWarningChangeDifficult"));
    // Accepting takes the new difficulty and drops the progress: the flag is cleared, the fighter
    // list emptied and wave 0 saved. The player stays on the mode selection.
    Click("PopupWarningChangeDifficult/Yes");
    EXPECT_FALSE(Shown("PopupWarningChangeDifficult"));
    EXPECT_EQ(state->touramentData.currentDifficult, ModeNpc::Hard);
    EXPECT_FALSE(state->touramentData.isFirtClickGoTourament);
    EXPECT_TRUE(state->touramentData.listCharacterWave1_16.empty());
    EXPECT_EQ(Stored("TouramentData")["wave"], 0);
    EXPECT_EQ(TopName(), "SelectModePanel");
}

TEST_F(ModeScreensTest, StoryPreviewAndGoOpensTheMapOnceAStoryFighterIsChosen) {
    // Overrides the fighter set by the fixture, so that Go has to pass through the chooser first.
    state->storyData.characterSelect = CharacterName::None;
    OpenModes(0);
    EXPECT_EQ(Gold(), "???");
    EXPECT_FALSE(Active("SelectModePanel/Difficulty"));
    EXPECT_TRUE(Active("SelectModePanel/Reward/RewardCharacter"));
    Click("SelectModePanel/Go");
    EXPECT_EQ(TopName(), "ChooseFighterPanel") << "no story fighter yet";
    Click("ChooseFighterPanel/Go");
    EXPECT_EQ(TopName(), StoryController::kStoryPanelName);
    EXPECT_EQ(TopBarTerm(), "STORYMAP");
    // Two steps back leave the panels opened above, so that Play can be clicked again for the
    // second half, where Go skips the chooser.
    menu->BackClick();
    menu->BackClick();
    state->storyData.characterSelect = static_cast<CharacterName>(15);
    OpenModes(0);
    Click("SelectModePanel/Go");
    EXPECT_EQ(TopName(), StoryController::kStoryPanelName);
}

TEST_F(ModeScreensTest, AFreshRecordOpensMapZeroWithOnlyItsFirstLevelOpen) {
    StoryController* map = StoryController::THIS.Get();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->indexBigMap, 0);
    EXPECT_TRUE(Level(0)->btnElement->interactable());
    EXPECT_EQ(Level(0)->listImgStar[0]->sprite(), "Star/Off");
    EXPECT_TRUE(Object("StoryUpdate/Arrow")->activeSelf());
    // Places 1 to 17 are the rest of map 0. Their buttons are grey and their stars hidden, whereas
    // the open but unwon level 0 shows its stars switched off.
    for (int p = 1; p < 18; ++p) {
        EXPECT_FALSE(Level(p)->btnElement->interactable()) << p;
        EXPECT_TRUE(Level(p)->listImgAnother[0]->isGray()) << p;
        EXPECT_FALSE(Level(p)->listImgStar[0]->gameObject().activeSelf()) << p;
    }
    EXPECT_FALSE(Object("StoryUpdate/MapList/Map0/Lock")->activeSelf());
    for (int k = 1; k < 18; ++k) EXPECT_TRUE(Object("StoryUpdate/MapList/Map" + std::to_string(k) + "/Lock")->activeSelf());
    // A locked map can be viewed: dark, its name on the lock, every button grey.
    Click("MainMenuCanvas/ButtonPlay");
    Click("SelectModePanel/Go");
    // The click result is checked because the entry of a locked map must still accept clicks, or
    // the checks below would run against map 0.
    ASSERT_EQ(Click("StoryUpdate/MapList/Map3"), engine::ClickResult::Clicked);
    EXPECT_EQ(map->indexBigMap, 3);
    EXPECT_EQ(map->imgBgMap->material(), state->materialBlackSmooth);
    EXPECT_TRUE(Object("StoryUpdate/Lock")->activeSelf());
    EXPECT_EQ(Part<engine::LocalizedText>("StoryUpdate/Lock/MapName")->term(), "STORY_MAP_3");
    EXPECT_FALSE(Object("StoryUpdate/Arrow")->activeSelf());
    // Starts at place 0, unlike the loop above, because a locked map has no open first level
    // either.
    for (int p = 0; p < 18; ++p) EXPECT_FALSE(Level(p)->btnElement->interactable()) << p;
}

TEST_F(ModeScreensTest, TheFrontierChoosesTheMapAndShortRecordsReadAsUnwon) {
    struct Case { int frontier; int map; bool frontierButton; };
    // Dividing the frontier by 18 gives the map: 18 / 18 = 1 and 40 / 18 = 2. A frontier at or
    // past the number of levels, such as 400 / 18 = 22, is held at the last map, 17, and has no
    // level to mark.
    for (const Case& c : {Case{18, 1, true}, Case{40, 2, true}, Case{state->numberAllMap, 17, false}, Case{400, 17, false}}) {
        state->storyData.maxIndexOpen = c.frontier;
        // Lists as short as an old record's: levels past them read as never won.
        state->storyData.listStars.assign(20, 2);
        state->storyData.isFirstWins.assign(20, true);
        ReloadHome();
        StoryController* map = StoryController::THIS.Get();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->indexBigMap, c.map) << c.frontier;
        EXPECT_EQ(Object("StoryUpdate/Arrow")->activeSelf(), c.frontierButton) << c.frontier;
        const int frontierPlace = c.frontier % 18;
        for (int p = 0; p < 18; ++p) {
            const int level = c.map * 18 + p;
            // A level is open if it is among the 20 recorded wins or is the frontier itself. With
            // frontier 18, map 1 starts at level 18, so places 0 and 1 are open (levels 18 and
            // 19). With frontier 40, only place 4 of map 2 is.
            const bool open = level < 20 || (c.frontierButton && p == frontierPlace);
            EXPECT_EQ(Level(p)->btnElement->interactable(), open) << c.frontier << " " << p;
        }
    }
}

TEST_F(ModeScreensTest, TheLevelPopupShowsTheRewardPairAndStarsOfItsRecord) {
    // Level 1 has to be open for its popup to be clicked. Level 0 is already won, so it shows the
    // repeat reward, while level 1 shows the first-win reward.
    state->storyData.maxIndexOpen = 1;
    state->storyData.listStars[0] = 2;
    state->storyData.isFirstWins[0] = true;
    state->listMissionStory[0] = MissionStoryMap({1, 0, 1});
    ReloadHome();
    Click("MainMenuCanvas/ButtonPlay");
    Click("SelectModePanel/Go");
    const auto& levels = state->storyDataConstance.elementStoryData;
    struct Case { int level; int golds; std::vector<std::string> stars; };
    const Case cases[] = {
        {0, levels[0].rewardGoldStorySecond, {"Star/On", "Star/Off", "Star/On"}},
        {1, levels[1].rewardGoldStory, {"Star/Off", "Star/Off", "Star/Off"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Click("StoryUpdate/Levels/Level" + std::to_string(c.level)), engine::ClickResult::Clicked) << c.level;
        ASSERT_TRUE(Shown("PanelStoryInfor"));
        EXPECT_EQ(TextOf("PanelStoryInfor/Reward/Gold/Value"), std::to_string(c.golds));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Part<engine::Image>("PanelStoryInfor/Stars/Star" + std::to_string(i))->sprite(), c.stars[i]);
        // A creep opponent is named from the creep records.
        const int id = static_cast<int>(levels[c.level].characterStoryData.name);
        EXPECT_EQ(TextOf("PanelStoryInfor/Name"), state->creepData.GetInforCreep(id)->creepName);
        // Opening the popup is enough to select the level and its opponent, before any fight is
        // started.
        EXPECT_EQ(state->storyData.currentMapOpen, c.level);
        EXPECT_EQ(state->idNpcChoose, id);
        Click("PanelStoryInfor/Close");
    }
}

TEST_F(ModeScreensTest, TheBadgeShowsWhileTheRewardFighterIsLockedAndTheNextMapUnwon) {
    const int reward = static_cast<int>(state->listRewardIdStory[0]);
    struct Case { bool owned; bool nextWon; bool badge; };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        state->FindCollectionEntry(reward)->unlockType = c.owned ? UnlockType::None : UnlockType::UnlockCoin;
        // Level 18 is the first level of map 1. Winning it hides the badge of map 0 even while the
        // reward fighter is still locked.
        state->storyData.isFirstWins[18] = c.nextWon;
        ReloadHome();
        EXPECT_EQ(Object("StoryUpdate/Badge")->activeSelf(), c.badge) << c.owned << c.nextWon;
    }
}

TEST_F(ModeScreensTest, TheHintsGoForGoodOnceTapped) {
    Click("MainMenuCanvas/ButtonPlay");
    Click("SelectModePanel/Go");
    ASSERT_NE(Object("StoryUpdate/Hint1"), nullptr);
    Click("StoryUpdate/Hint1");
    // The hint leaves the scene a frame after the tap. A null lookup means it is gone, not just
    // hidden, since inactive objects can still be found by path.
    Step();
    EXPECT_EQ(Object("StoryUpdate/Hint1"), nullptr);
    EXPECT_TRUE(engine::Prefs::HasKey("TutorialTourament"));
}

}  // namespace
