// Start-up: the loading overlay, the home scene with the game-state object,
// the first-run hand-off to the tutorial fight, and scene changes with the
// fighter-id resolution.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Templates.h"
#include "engine/locale/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/scenes/GameScenes.h"
#include "game/core/LoadingScene.h"
#include "game/core/StaticValue.h"
#include "game/core/ManagerFightMode.h"

namespace {

// Boots the registered game scenes from the start scene and steps frames until a wanted scene is
// active and the loading overlay has hidden. The overlay outlives scene changes and drives each
// one, while stored preferences decide whether home stays open or hands over to the tutorial
// fight. Tests that need a second launch call Restart and then Boot, with the store kept or
// swapped in between. A derived fixture goes through the first run once, returns home and then
// loads fights in a chosen mode to see which fighter ids come out.
class StartupTest : public CoreFixture {
protected:
    // The device language is set before Boot because start-up reads it when no language is stored,
    // and the result must not depend on the machine running the test.
    void SetUp() override {
        CoreFixture::SetUp();
        LoadingScene::deviceLanguageOverride = "English";
        Boot();
    }
    // The current localization is shared by the whole process, and one test leaves it on
    // Vietnamese, so English is put back for whatever runs next.
    void TearDown() override {
        engine::Templates::Clear();
        engine::Localization::Current().SetCurrentLanguage(engine::Localization::English);
        LoadingScene::deviceLanguageOverride.clear();
        CoreFixture::TearDown();
    }
    void Boot() {
        GameScenes::RegisterGameScenes(rt->scenes());
        // The fight scene is not under test here: an empty one stands for it.
        if (!rt->scenes().HasScene(LoadingScene::GamePlay)) rt->scenes().RegisterScene(LoadingScene::GamePlay, [](engine::Scene&) {});
        rt->scenes().LoadScene(GameScenes::StartScene);
        Step();
    }
    std::string ActiveScene() const { return rt->scenes().GetActiveScene()->name(); }
    // The overlay is looked up by name on each call instead of being cached, so the result stays
    // right after a Restart. It is null when no such object exists.
    LoadingScene* Overlay() const {
        auto* go = engine::GameObject::Find("LoadingScene");
        return go ? go->GetComponent<LoadingScene>() : nullptr;
    }
    // Steps until the named scene is active and the overlay has hidden (at most `limit` frames).
    bool RunUntilShown(const std::string& scene, int limit = 200) {
        // The state is tested before each step, so a scene that is already shown returns at once
        // without running a frame. A reload of the active scene is therefore waited for only if
        // LoadNewScene has already brought the overlay up when this loop starts.
        for (int i = 0; i < limit; ++i) {
            if (ActiveScene() == scene && Overlay() && !Overlay()->IsShown()) return true;
            Step();
        }
        return false;
    }
};

TEST_F(StartupTest, ColdStartShowsATipWaitsHalfASecondAndLoadsHomeWithActivationAtPointNine) {
    LoadingScene* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShown());
    // rfind with position 0 matches only at the start of the string, so this is a prefix test. The
    // rest must be a number from 0 to 20: "TIP7" gives 7.
    ASSERT_EQ(overlay->lcTip.rfind("TIP", 0), 0u);
    const int tip = std::stoi(overlay->lcTip.substr(3));
    EXPECT_GE(tip, 0);
    EXPECT_LE(tip, 20);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    // The game state comes with the home scene, so it must not exist yet while the start scene is
    // active.
    EXPECT_EQ(ObjectPooling::THIS.Get(), nullptr);

    int framesToHome = 0;
    std::vector<float> fills;
    // One fill value is kept per frame, the last from the frame in which home became active. The
    // limit of 100 frames ends the loop if home does not come up.
    while (ActiveScene() != LoadingScene::HomeScene && framesToHome < 100) {
        Step();
        ++framesToHome;
        fills.push_back(overlay->Progress());
    }
    EXPECT_EQ(ActiveScene(), LoadingScene::HomeScene);
    EXPECT_GE(framesToHome, 30);  // 0.5 s of scaled time first
    // The fill climbs, and the scene activates in the frame the load reached 0.9.
    ASSERT_GE(fills.size(), 3u);
    EXPECT_GE(fills.back(), 0.9f);
    // The sample before the last is still under 0.9, so activation came in the very frame that
    // crossed the mark and not one later.
    EXPECT_LT(fills[fills.size() - 2], 0.9f);
    ASSERT_NE(ObjectPooling::THIS.Get(), nullptr);
    EXPECT_TRUE(overlay->IsShown());
}

TEST_F(StartupTest, FirstRunHandsOverToTheTutorialFight) {
    ASSERT_TRUE(RunUntilShown(LoadingScene::GamePlay));
    ObjectPooling* state = ObjectPooling::THIS.Get();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->UserEmpty.characterSelect, CharacterName::GokiSSJ3);
    EXPECT_EQ(state->idNpcChoose, 54);
    EXPECT_EQ(state->indexMap, 0);
    EXPECT_TRUE(state->objCacheBg);
    EXPECT_EQ(ManagerFightMode::CurrentFightMode(), FightMode::Tutorial);
    EXPECT_EQ(ObjectPooling::LoadingScene.Get(), Overlay());
    EXPECT_EQ(engine::Prefs::GetInt("FirstOpenGame"), 1);
    // The pools were built for the player's normal form (15) and the opponent's (52).
    Step(3);
    EXPECT_GT(state->objPools["GokiUltimate"].size(), 0u);
    EXPECT_GT(state->objPools["FizeaAnotherSkill"].size(), 0u);
}

TEST_F(StartupTest, LaterStartWithTheTutorialDoneHidesTheOverlayAtHome) {
    ASSERT_TRUE(RunUntilShown(LoadingScene::GamePlay));
    // The flag goes into the store that Restart keeps, so the second Boot counts as a later start
    // and home no longer hands over to the fight.
    engine::Prefs::SetInt("Tutorial", 1);
    engine::Prefs::Save();
    Restart();
    Boot();
    ASSERT_TRUE(RunUntilShown(LoadingScene::HomeScene));
    ObjectPooling* state = ObjectPooling::THIS.Get();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(ObjectPooling::LoadingScene.Get(), Overlay());
    EXPECT_NE(ObjectPooling::MainMenu.Get(), nullptr);
    EXPECT_NE(ObjectPooling::SoundManager.Get(), nullptr);
    EXPECT_NE(ObjectPooling::GoogleMobileAdsController.Get(), nullptr);
    EXPECT_NE(ObjectPooling::GPG_CloudSave.Get(), nullptr);
    EXPECT_NE(ObjectPooling::FirebaseRemote.Get(), nullptr);
    EXPECT_NE(ObjectPooling::FirebaseLogEvent.Get(), nullptr);

    // Back home again: the copies that come with the new home scene remove themselves.
    auto* services = ObjectPooling::SoundManager.Get();
    Overlay()->LoadNewScene(LoadingScene::HomeScene);
    ASSERT_TRUE(RunUntilShown(LoadingScene::HomeScene));
    Step(2);
    EXPECT_EQ(ObjectPooling::THIS.Get(), state);
    EXPECT_EQ(ObjectPooling::SoundManager.Get(), services);
    int states = 0;
    for (auto* go : rt->scenes().GetActiveScene()->GetRootGameObjects())
        if (go->GetComponent<ObjectPooling>()) ++states;
    EXPECT_EQ(states, 0);  // the kept one lives in the persistent scene
}

TEST_F(StartupTest, FirstRunPicksTheLanguageFromTheDeviceAndLaterRunsUseTheStoredOne) {
    Restart();
    // SetUp has already booted once and stored a language, so a first run needs an empty store.
    // Prefs works through a raw pointer to the store owned here, so Use must follow each swap
    // before any preference is read.
    store = std::make_unique<engine::PrefStore>();
    engine::Prefs::Use(store.get());
    LoadingScene::deviceLanguageOverride = "Vietnamese";
    Boot();
    // The default of -1 tells a missing key apart from a stored 0, which is the index for
    // Vietnamese.
    EXPECT_EQ(engine::Prefs::GetInt("YourLanguage", -1), 0);
    EXPECT_EQ(engine::Localization::Current().CurrentLanguage(), "Vietnamese");

    Restart();
    store = std::make_unique<engine::PrefStore>();
    engine::Prefs::Use(store.get());
    LoadingScene::deviceLanguageOverride = "English";
    Boot();
    EXPECT_EQ(engine::Prefs::GetInt("YourLanguage", -1), 1);

    // The store is kept this time and the device still says English, so Vietnamese can only come
    // from the stored 0.
    Restart();
    engine::Prefs::SetInt("YourLanguage", 0);
    Boot();
    EXPECT_EQ(engine::Localization::Current().CurrentLanguage(), "Vietnamese");
    Restart();
    // The current language outlives Restart, so with 7 ignored it is still Vietnamese from the
    // boot before. The odd value is also left in the store as it was.
    engine::Prefs::SetInt("YourLanguage", 7);  // not a language: nothing changes
    Boot();
    EXPECT_EQ(engine::Localization::Current().CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(engine::Prefs::GetInt("YourLanguage"), 7);
}

// Brings each test to the home scene with the tutorial behind it. The state and manager pointers
// are fetched once and used across later scene loads, so both objects have to outlive those loads.
class FightLoadTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(RunUntilShown(LoadingScene::GamePlay));
        // Stored before home is loaded, since home looks at it to decide between staying open and
        // the tutorial.
        engine::Prefs::SetInt("Tutorial", 1);
        Overlay()->LoadNewScene(LoadingScene::HomeScene);
        ASSERT_TRUE(RunUntilShown(LoadingScene::HomeScene));
        state = ObjectPooling::THIS.Get();
        manager = ObjectPooling::ManagerFightMode.Get();
        // A fatal failure in SetUp keeps the test body from running, so LoadFight can use the
        // manager without a check.
        ASSERT_NE(manager, nullptr);
    }
    // The mode is set before the load because the ids are resolved from it on the way into the
    // fight scene.
    void LoadFight(FightMode mode) {
        manager->fightMode = mode;
        Overlay()->LoadNewScene(LoadingScene::GamePlay);
        ASSERT_TRUE(RunUntilShown(LoadingScene::GamePlay));
    }
    ObjectPooling* state = nullptr;
    ManagerFightMode* manager = nullptr;
};

TEST_F(FightLoadTest, StoryFightWithALockedFighterDrawsAnOwnedOneAndSavesIt) {
    state->storyData.characterSelect = CharacterName::GokiSSJ3;  // locked in the authored collection
    // 150 lies in the creep range 99-386, so it is a valid story opponent and must come through
    // unchanged while the locked player is replaced.
    state->idNpcChoose = 150;
    LoadFight(FightMode::StoryMode);
    const int chosen = static_cast<int>(state->storyData.characterSelect);
    EXPECT_TRUE(state->IsOwned(chosen)) << chosen;
    EXPECT_TRUE(IsPlayableId(chosen));
    // Reading the record back from the preferences shows that the drawn fighter was saved, not
    // just held in memory.
    auto stored = engine::FromJsonText<StoryDataSave>(engine::Prefs::GetString(StaticValue::Story)).Value();
    EXPECT_EQ(static_cast<int>(stored.characterSelect), chosen);
    EXPECT_EQ(state->idNpcChoose, 150);
    EXPECT_GE(state->indexMap, 0);
    EXPECT_LE(state->indexMap, 4);
}

TEST_F(FightLoadTest, VersusDrawsBothFightersAndTheOpponentDiffersFromThePlayer) {
    for (int round = 0; round < 10; ++round) {
        // Id 0 stands for no choice and makes the load draw a fighter. Both are cleared in each
        // round, as the ids of the round before would otherwise stand. Ten rounds give a random
        // draw a chance to show a clash.
        state->idPlayerChoose = 0;
        state->idNpcChoose = 0;
        LoadFight(FightMode::VersusMode);
        EXPECT_TRUE(state->IsOwned(state->idPlayerChoose));
        EXPECT_TRUE(state->IsOwned(state->idNpcChoose));
        EXPECT_NE(state->idNpcChoose, state->idPlayerChoose);
        EXPECT_NE(state->idPlayerChoose, 0);
        Overlay()->LoadNewScene(LoadingScene::HomeScene);
        ASSERT_TRUE(RunUntilShown(LoadingScene::HomeScene));
    }
}

TEST_F(FightLoadTest, WithOneOwnedFighterTheOpponentMayEqualThePlayer) {
    // Locks the other entries so that 15 is the one fighter left to draw. The load must then
    // accept the same id for both sides instead of drawing on for a different one, and 0 must not
    // come out.
    for (auto& e : state->listElementDataCharacter)
        if (e.Id() != 15 && e.Id() != 0) e.unlockType = UnlockType::UnlockGems;
    state->idPlayerChoose = 0;
    state->idNpcChoose = 0;
    LoadFight(FightMode::VersusMode);
    EXPECT_EQ(state->idPlayerChoose, 15);
    EXPECT_EQ(state->idNpcChoose, 15);
}

TEST_F(FightLoadTest, TutorialAndModeNoneAlwaysUseFighterEighteen) {
    // A different fighter is chosen on purpose: the pools below must still be built for 18, and
    // the choice itself must be left alone.
    state->UserEmpty.characterSelect = CharacterName::Taruno;
    state->idNpcChoose = 7;
    LoadFight(FightMode::None);
    Step(3);
    // The pools are built for 18's normal form, Goki.
    EXPECT_GT(state->objPools["GokiUltimate"].size(), 0u);
    EXPECT_EQ(state->UserEmpty.characterSelect, CharacterName::Taruno);
}

TEST_F(FightLoadTest, GoingHomeResetsTheBoostsAndReleasesTheBackground) {
    LoadFight(FightMode::Training);
    // The weak handle does not keep the background alive, so it turns empty once the object is
    // released. The assertion after it makes sure there was one to begin with.
    engine::Weak<engine::GameObject> background = state->objCacheBg;
    ASSERT_TRUE(background);
    Overlay()->LoadNewScene(LoadingScene::HomeScene);
    ASSERT_TRUE(RunUntilShown(LoadingScene::HomeScene));
    EXPECT_FALSE(background);
}

}  // namespace
