/*
 * Moves the collection text between the local game state and one cloud saved game. Reading and
 * writing both go through Open and OnOpened, which then either commits the text or reads the bytes
 * and hands them to MergeWith. An empty cloud copy leads to an upload of the local collection,
 * while a filled one is parked until LoadedDataGame or CancelLogin answers for the player. While
 * the prompt is open, writes are only remembered. Service callbacks hold the component weakly,
 * because it may be gone by the time they run.
 */
#include "game/core/GPG_CloudSaveSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/storage/Prefs.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/core/StaticValue.h"
#include "game/core/slots/CloudSavePrompt.h"
#include "game/core/slots/MainMenuPanels.h"
#include "game/core/slots/SettingsPanel.h"

namespace {
// Looked up anew at each use, so callers must handle null when no services or no games service
// exist.
engine::IGamesService* Games() {
    auto* services = engine::Services::Current();
    return services ? services->Games() : nullptr;
}
}  // namespace

void GPG_CloudSaveSystem::Start() {
    if (ObjectPooling::GPG_CloudSave) {
        engine::Destroy(&gameObject());
        return;
    }
    ObjectPooling::GPG_CloudSave = this;
    LoginGGplay();
}

bool GPG_CloudSaveSystem::Authenticated() const {
    auto* games = Games();
    return games && games->IsSignedIn();
}

// LoginGplayUI takes the opposite sense: it gets true when the player is signed in and the sign-in
// button is to be hidden. Without a main menu nothing happens.
void GPG_CloudSaveSystem::ShowSignInButton(bool shown) {
    auto* menu = ObjectPooling::MainMenu.Get();
    if (menu && menu->settingController) menu->settingController->LoginGplayUI(!shown);
}

// Signs in silently, and only if the "LoginGooglePlay" key exists, which is written once a cloud
// sign-in has been completed. Success just hides the button; unlike SignIn, it does not read the
// cloud copy.
void GPG_CloudSaveSystem::LoginGGplay() {
    auto* games = Games();
    if (!games || !engine::Prefs::HasKey("LoginGooglePlay") || games->IsSignedIn()) return;
    engine::Weak<GPG_CloudSaveSystem> self(this);
    games->SignInSilently([self](bool success) {
        if (auto* cloud = self.Get(); cloud && success) cloud->ShowSignInButton(false);
    });
}

// Works as a toggle: a signed-in player is signed out and the remembered text dropped, anyone else
// gets the interactive sign-in. The button does not change on success here; that waits until the
// cloud copy has been dealt with in MergeWith or LoadedDataGame.
void GPG_CloudSaveSystem::SignIn() {
    auto* games = Games();
    if (!games) return;
    if (games->IsSignedIn()) {
        ShowSignInButton(true);
        strGameSave_Collection.clear();
        games->SignOut();
        return;
    }
    engine::Weak<GPG_CloudSaveSystem> self(this);
    games->SignInInteractive([self](bool success) {
        if (auto* cloud = self.Get(); cloud && success) cloud->LoadFromCloud();
    });
}

void GPG_CloudSaveSystem::LoadFromCloud() {
    m_saving = false;
    Open(false, {});
}

void GPG_CloudSaveSystem::SaveCollection(const std::string& data) {
    if (Authenticated()) SaveToCloud(gameSave_Collection, data);
}

void GPG_CloudSaveSystem::SaveToCloud(const std::string&, const std::string& data) {
    // Remembered before any check, so that a write held back by the prompt can later be sent with
    // the newest text. If two saves arrive during the prompt, only the second is kept.
    strGameSave_Collection = data;
    if (!Authenticated()) return;
    // While the player decides on a cloud copy, the cloud copy is not overwritten.
    if (promptOpen_) {
        writeHeld_ = true;
        return;
    }
    m_saving = true;
    Open(true, data);
}

// The text travels by value inside the callback, so a save made while the game is still opening
// does not alter this write.
void GPG_CloudSaveSystem::Open(bool writing, std::string data) {
    auto* games = Games();
    if (!games) return;
    engine::Weak<GPG_CloudSaveSystem> self(this);
    games->OpenSavedGame(gameSave_Collection, engine::SavedGameDataSource::ReadCacheOrNetwork,
                         engine::SavedGameConflictRule::LongestPlaytime,
                         [self, writing, data = std::move(data)](engine::SavedGameStatus status,
                                                                 const engine::SavedGameMetadata& game) {
                             if (auto* cloud = self.Get()) cloud->OnOpened(status, game, writing, data);
                         });
}

// The metadata from opening is needed for both the commit and the read, which is why each of them
// starts with Open. A failed opening ends the operation with a warning and no retry.
void GPG_CloudSaveSystem::OnOpened(engine::SavedGameStatus status, const engine::SavedGameMetadata& game,
                                   bool writing, const std::string& data) {
    auto* games = Games();
    if (!games) return;
    if (status != engine::SavedGameStatus::Success) {
        engine::Log::Warn("saved game \"{}\" could not be opened", gameSave_Collection);
        return;
    }
    if (writing) {
        games->CommitSavedGame(game, engine::SavedGameMetadataUpdate{}, ToBytes(data),
                               [](engine::SavedGameStatus result, const engine::SavedGameMetadata&) {
                                   if (result != engine::SavedGameStatus::Success)
                                       engine::Log::Warn("saved game \"{}\" could not be written", gameSave_Collection);
                               });
        return;
    }
    engine::Weak<GPG_CloudSaveSystem> self(this);
    games->ReadSavedGame(game, [self](engine::SavedGameStatus result, const std::vector<std::uint8_t>& bytes) {
        if (result != engine::SavedGameStatus::Success) {
            engine::Log::Warn("saved game \"{}\" could not be read", gameSave_Collection);
            return;
        }
        if (auto* cloud = self.Get()) cloud->ProcessCloudData(bytes);
    });
}

void GPG_CloudSaveSystem::ProcessCloudData(const std::vector<std::uint8_t>& bytes) {
    // No cloud copy yet counts as an empty one: the local collection is uploaded.
    MergeWith(bytes.empty() ? std::string() : FromBytes(bytes));
}

// Decides what a read cloud copy means. Text is parked for the player's answer, and nothing local
// changes yet; an empty copy completes the sign-in at once.
void GPG_CloudSaveSystem::MergeWith(const std::string& text) {
    if (!text.empty()) {
        pendingCloudText_ = text;
        // Writes wait for the player's answer only while a prompt asks for it
        // (none opens without a main menu, as in the fight's settings).
        auto* menu = ObjectPooling::MainMenu.Get();
        if (menu && menu->popupLoadedGpCloudPanel) {
            promptOpen_ = true;
            menu->popupLoadedGpCloudPanel->OpenPanel(1);
        }
        return;
    }
    // Setting the key lets LoginGGplay sign in silently at later starts.
    engine::Prefs::SetInt("LoginGooglePlay", 1);
    engine::Prefs::Save();
    ShowSignInButton(false);
    if (auto* state = ObjectPooling::THIS.Get()) state->SaveCollectionData();
}

// The player's acceptance of the parked cloud copy.
void GPG_CloudSaveSystem::LoadedDataGame() {
    const std::string text = std::move(pendingCloudText_);
    pendingCloudText_.clear();
    // Must come before the SaveToCloud call below, which would otherwise only mark the write as
    // held again.
    promptOpen_ = false;
    auto* state = ObjectPooling::THIS.Get();
    // A cloud copy that cannot be read leaves the local collection and the sign-in as they are.
    if (!state || !state->LoadCollectionData(text)) {
        // The cloud copy was not taken, so the save held back during the prompt is sent now. The
        // text passed in is the member that SaveToCloud assigns to, and that self-assignment
        // leaves it unchanged.
        if (writeHeld_) {
            writeHeld_ = false;
            SaveToCloud(gameSave_Collection, strGameSave_Collection);
        }
        return;
    }
    // The held write carries the collection that the cloud copy has just replaced, so sending it
    // would undo the player's choice.
    writeHeld_ = false;
    engine::Prefs::SetInt("LoginGooglePlay", 1);
    engine::Prefs::Save();
    ShowSignInButton(false);
    engine::Prefs::SetString(StaticValue::Collection, engine::ToJsonText(state->listElementDataCharacter));
    engine::Prefs::Save();
    if (auto* overlay = ObjectPooling::LoadingScene.Get()) overlay->LoadNewScene(LoadingScene::HomeScene);
}

// The player's refusal: the parked copy and any held write are dropped before signing out, so
// neither can act after a later sign-in.
void GPG_CloudSaveSystem::CancelLogin() {
    ShowSignInButton(true);
    strGameSave_Collection.clear();
    pendingCloudText_.clear();
    promptOpen_ = false;
    writeHeld_ = false;
    if (auto* games = Games()) games->SignOut();
}

void GPG_CloudSaveSystem::DeleteSavedGame() {
    auto* games = Games();
    if (!games) return;
    // Deleting needs the metadata that only opening provides; if the opening fails, nothing is
    // deleted.
    games->OpenSavedGame(gameSave_Collection, engine::SavedGameDataSource::ReadCacheOrNetwork,
                         engine::SavedGameConflictRule::LongestPlaytime,
                         [](engine::SavedGameStatus status, const engine::SavedGameMetadata& game) {
                             auto* service = Games();
                             if (status == engine::SavedGameStatus::Success && service) service->DeleteSavedGame(game);
                         });
}
