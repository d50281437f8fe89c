#pragma once
// Keeps a copy of the fighter collection in one saved game of the games
// service. Signing in reads the cloud copy and asks the player whether to take
// it; while signed in, every collection save is also written to the cloud.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/IGamesService.h"

class GPG_CloudSaveSystem : public engine::Component {
public:
    static constexpr const char* gameSave_Collection = "game_save_collection";

    bool m_saving = false;
    // The collection text waiting to be written.
    std::string strGameSave_Collection;

    void Start() override;

    void SignIn();
    void LoginGGplay();
    void SaveCollection(const std::string& data);
    void SaveToCloud(const std::string& name, const std::string& data);
    void LoadFromCloud();
    void LoadCollection() { LoadFromCloud(); }
    void LoadedDataGame();
    void CancelLogin();
    void DeleteSavedGame();
    void MergeWith(const std::string& text);
    bool Authenticated() const;

    // The cloud copy that waits for the player's answer, and whether the prompt is open.
    const std::string& PendingCloudText() const { return pendingCloudText_; }
    bool IsPromptOpen() const { return promptOpen_; }

    static std::string FromBytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
    static std::vector<std::uint8_t> ToBytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

private:
    void Open(bool writing, std::string data);
    void OnOpened(engine::SavedGameStatus status, const engine::SavedGameMetadata& game, bool writing,
                  const std::string& data);
    void ProcessCloudData(const std::vector<std::uint8_t>& bytes);
    void ShowSignInButton(bool shown);

    std::string pendingCloudText_;
    bool promptOpen_ = false;
    bool writeHeld_ = false;
};
