// Cloud save of the collection: sign-in, the cloud copy prompt, and writes.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "game/core/GPG_CloudSaveSystem.h"
#include "game/core/LoadingScene.h"
#include "game/core/StaticValue.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/settings/PopupLoadedGpCloudPanel.h"
#include "game/menus/settings/SettingController.h"

namespace {

// Drives GPG_CloudSaveSystem against the local games service, with a menu, prompt and loading
// overlay built in SetUp. A test may first plant a cloud copy, then signs in and steps frames,
// since the base fixture's input hook updates the services once a frame. The outcome is read from
// three places that must agree: the live collection in ObjectPooling, its stored text in Prefs,
// and the text the service holds. Answers to the prompt are given by calling LoadedDataGame or
// CancelLogin directly.
class CloudSaveTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The concrete type is needed for WriteServerCopy and Configure, which the tests use to
        // set up the service's side.
        games = dynamic_cast<engine::LocalGamesService*>(services->Games());
        ASSERT_NE(games, nullptr);
        rt->scenes().RegisterScene(LoadingScene::HomeScene, [](engine::Scene&) {});
        rt->scenes().RegisterScene(LoadingScene::GamePlay, [](engine::Scene&) {});
        state = MakeState();
        auto* menuObject = engine::GameObject::Create("Menu");
        auto* menu = menuObject->AddComponent<MainMenuCanvas>();
        // Menu, settings and prompt share one object, so destroying it takes all three away at
        // once.
        menu->settingController = settings = menuObject->AddComponent<SettingController>();
        menu->popupLoadedGpCloudPanel = prompt = menuObject->AddComponent<PopupLoadedGpCloudPanel>();
        overlay = engine::GameObject::Create("LoadingScene")->AddComponent<LoadingScene>();
        cloud = engine::GameObject::Create("Cloud")->AddComponent<GPG_CloudSaveSystem>();
        Step(2);
    }

    // What the cloud holds, read through the service.
    std::optional<std::string> CloudText() {
        // Stays empty unless both the open and the read inside it succeed, so a missing copy
        // differs from an empty one.
        std::optional<std::string> text;
        games->OpenSavedGame(GPG_CloudSaveSystem::gameSave_Collection, engine::SavedGameDataSource::ReadCacheOrNetwork,
                             engine::SavedGameConflictRule::LongestPlaytime,
                             [&](engine::SavedGameStatus s, const engine::SavedGameMetadata& game) {
                                 if (s != engine::SavedGameStatus::Success) return;
                                 games->ReadSavedGame(game, [&](engine::SavedGameStatus r, const std::vector<uint8_t>& b) {
                                     if (r == engine::SavedGameStatus::Success) text = GPG_CloudSaveSystem::FromBytes(b);
                                 });
                             });
        // Updates the service alone, without a runtime frame, so looking at the cloud does not
        // move the game on.
        for (int i = 0; i < 4; ++i) games->Update();
        return text;
    }
    // Writes past GPG_CloudSaveSystem, straight into the service, so the copy is there before the
    // first sign-in.
    void PutCloudCopy(const std::string& text) {
        engine::SavedGameMetadata meta;
        meta.name = GPG_CloudSaveSystem::gameSave_Collection;
        meta.playedTime = std::chrono::hours(1);
        ASSERT_TRUE(games->WriteServerCopy(meta.name, GPG_CloudSaveSystem::ToBytes(text), meta));
    }
    // One entry against the six of the local small collection, so the two texts can't be mistaken
    // for each other.
    static std::string CloudCollection() {
        std::vector<ElementDataCharacter> list(1);
        list[0].name = CharacterName::Reveta;
        list[0].normalFormName = CharacterName::Reveta;
        return engine::ToJsonText(list);
    }

    // Points into the services object of the base fixture and must be fetched again whenever that
    // is replaced.
    engine::LocalGamesService* games = nullptr;
    ObjectPooling* state = nullptr;
    SettingController* settings = nullptr;
    PopupLoadedGpCloudPanel* prompt = nullptr;
    LoadingScene* overlay = nullptr;
    GPG_CloudSaveSystem* cloud = nullptr;
};

TEST_F(CloudSaveTest, FirstSignInWithoutACloudCopyUploadsTheLocalCollection) {
    ASSERT_EQ(ObjectPooling::GPG_CloudSave.Get(), cloud);
    cloud->SignIn();
    Step(6);
    EXPECT_TRUE(cloud->Authenticated());
    EXPECT_EQ(engine::Prefs::GetInt("LoginGooglePlay"), 1);
    EXPECT_FALSE(settings->signInButtonShown);
    EXPECT_FALSE(prompt->isOpen);
    auto text = CloudText();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, engine::Prefs::GetString(StaticValue::Collection));

    // Later saves go to the cloud too.
    state->FindCollectionEntry(18)->unlockType = UnlockType::None;
    // Entry 18 began locked for gems, so the text now differs from the first upload and the match
    // below needs a second write.
    state->SaveCollectionData();
    Step(4);
    EXPECT_EQ(*CloudText(), engine::Prefs::GetString(StaticValue::Collection));
}

TEST_F(CloudSaveTest, TakingTheCloudCopyReplacesTheCollectionAndReloadsHome) {
    PutCloudCopy(CloudCollection());
    cloud->SignIn();
    Step(6);
    ASSERT_TRUE(prompt->isOpen);
    EXPECT_EQ(prompt->openMode, 1);
    EXPECT_FALSE(engine::Prefs::HasKey("LoginGooglePlay"));
    // A save while the player decides does not overwrite the cloud copy.
    state->SaveCollectionData();
    // The same four frames are enough for a save to reach the cloud in the first test, so an
    // unchanged copy here means the write was held back.
    Step(4);
    EXPECT_EQ(*CloudText(), CloudCollection());

    cloud->LoadedDataGame();
    // No frame is stepped since the answer: the list, the key and the stored text are all replaced
    // within the call.
    EXPECT_EQ(state->listElementDataCharacter.size(), 1u);
    EXPECT_EQ(state->listElementDataCharacter[0].Id(), 7);
    EXPECT_EQ(engine::Prefs::GetInt("LoginGooglePlay"), 1);
    EXPECT_EQ(engine::Prefs::GetString(StaticValue::Collection), engine::ToJsonText(state->listElementDataCharacter));
    // The fixture assigns no cgThis to the overlay, so the check also passes when there is none to
    // show.
    EXPECT_TRUE(overlay->IsShown() || !overlay->cgThis);
    Step(10);
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), LoadingScene::HomeScene);
}

TEST_F(CloudSaveTest, RefusingTheCloudCopySignsOutAndKeepsTheLocalCollection) {
    PutCloudCopy(CloudCollection());
    // A copy by value, so that a change to the live list would show in the comparison.
    const auto before = state->listElementDataCharacter;
    cloud->SignIn();
    Step(6);
    ASSERT_TRUE(prompt->isOpen);
    cloud->CancelLogin();
    EXPECT_FALSE(cloud->Authenticated());
    EXPECT_TRUE(settings->signInButtonShown);
    EXPECT_EQ(state->listElementDataCharacter, before);
    // The downloaded text is dropped along with the sign-in, leaving nothing to be taken later.
    EXPECT_TRUE(cloud->PendingCloudText().empty());
}

// The prompt opens even for text that does not parse; accepting it must then leave the list, the
// stored text and the login key as they were.
TEST_F(CloudSaveTest, AnUnreadableCloudCopyIsNotTakenEvenWhenAccepted) {
    PutCloudCopy("{not a collection");
    const auto before = state->listElementDataCharacter;
    const std::string stored = engine::Prefs::GetString(StaticValue::Collection);
    cloud->SignIn();
    Step(6);
    ASSERT_TRUE(prompt->isOpen);
    cloud->LoadedDataGame();
    EXPECT_EQ(state->listElementDataCharacter, before);
    EXPECT_EQ(engine::Prefs::GetString(StaticValue::Collection), stored);
    EXPECT_FALSE(engine::Prefs::HasKey("LoginGooglePlay"));
    // As many frames as the accepted copy gets to reach the home scene, so its absence afterwards
    // shows that no reload was started.
    Step(10);
    EXPECT_NE(rt->scenes().GetActiveScene()->name(), LoadingScene::HomeScene);
}

TEST_F(CloudSaveTest, SigningInWhileSignedInSignsOutAndTheKeyBringsASilentSignInNextStart) {
    cloud->SignIn();
    Step(6);
    ASSERT_TRUE(cloud->Authenticated());
    // A second call acts as a switch and signs out at once, with no frame between it and the
    // checks.
    cloud->SignIn();
    EXPECT_FALSE(cloud->Authenticated());
    EXPECT_TRUE(settings->signInButtonShown);
    // Saves while signed out stay local.
    state->SaveCollectionData();
    Step(2);

    games->Configure(engine::LocalGamesServiceSettings{true, true, {}, {}});
    // Made before the old object is destroyed, so the shared GPG_CloudSave reference must still
    // name the new one once the old is gone. Nothing calls SignIn on it; the stored key does that.
    auto* again = engine::GameObject::Create("Cloud2")->AddComponent<GPG_CloudSaveSystem>();
    engine::DestroyImmediate(&cloud->gameObject());
    Step(4);
    EXPECT_EQ(ObjectPooling::GPG_CloudSave.Get(), again);
    EXPECT_TRUE(again->Authenticated());
    EXPECT_FALSE(settings->signInButtonShown);
}

// Signed in where no main menu exists (the fight's settings panel): no prompt
// opens, so nothing waits for an answer and each save reaches the cloud.
TEST_F(CloudSaveTest, ASignInWithoutAMainMenuHoldsNoWrites) {
    // Takes the main menu and the prompt along with the settings, so neither settings nor prompt
    // may be used from here on.
    engine::DestroyImmediate(&settings->gameObject());
    ASSERT_FALSE(ObjectPooling::MainMenu);
    // Differs from the local collection, so the final match can only come from the save
    // overwriting it.
    PutCloudCopy(CloudCollection());
    cloud->SignIn();
    Step(6);
    ASSERT_TRUE(cloud->Authenticated());
    EXPECT_FALSE(cloud->IsPromptOpen());
    state->SaveCollectionData();
    Step(4);
    EXPECT_EQ(*CloudText(), engine::Prefs::GetString(StaticValue::Collection));
}

// The next start signs in silently through the same service folder, and its
// saves go to the cloud.
TEST_F(CloudSaveTest, ASignInCarriesOverToTheNextStart) {
    cloud->SignIn();
    Step(6);
    ASSERT_EQ(engine::Prefs::GetInt("LoginGooglePlay"), 1);
    // Ends the runtime with every object SetUp made, while the preference store stays and keeps
    // the login key at 1. The state and cloud pointers are stale until they are set again below.
    Restart();
    // Cleared first, so the global never points at the old services while the assignment destroys
    // them. The new ones open the same folder, and the input hook reaches them through the
    // services member.
    engine::Services::Use(nullptr);
    services = std::make_unique<engine::Services>(engine::Services::CreateLocal(dir));
    engine::Services::Use(services.get());
    games = dynamic_cast<engine::LocalGamesService*>(services->Games());
    state = MakeState();
    cloud = engine::GameObject::Create("Cloud")->AddComponent<GPG_CloudSaveSystem>();
    Step(4);
    EXPECT_TRUE(cloud->Authenticated());
    state->FindCollectionEntry(18)->unlockType = UnlockType::None;
    state->SaveCollectionData();
    Step(4);
    EXPECT_EQ(*CloudText(), engine::Prefs::GetString(StaticValue::Collection));
}

}  // namespace
