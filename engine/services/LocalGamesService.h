#pragma once
// The games service kept in a local folder. Each saved game exists as two copies,
// the device's cache and a stand-in for the server (folders "cache" and "server"
// under the root); a commit writes both while the network is reachable, and an
// open that finds them differing keeps the one with the longer played time (the
// server's on a tie) and writes it back to both. An unreadable copy counts as
// absent and is set aside ("<file>.corrupt"). Completions are queued and
// delivered by Update(), on the main thread.
//
// An interactive sign-in is remembered in the file "signed_in" under the root
// until the next sign-out: while it is there, a silent sign-in succeeds, as a
// device that keeps its account would.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/services/IGamesService.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

struct LocalGamesServiceSettings {
    bool silentSignInSucceeds = false;  // also without a remembered sign-in
    bool interactiveSignInSucceeds = true;
    std::function<bool()> networkReachable;  // empty: always reachable
    std::function<std::chrono::system_clock::time_point()> clock;  // empty: WallClock
};

class LocalGamesService : public IGamesService {
public:
    explicit LocalGamesService(std::filesystem::path root, LocalGamesServiceSettings settings = {});

    void SignInSilently(SignInCallback done) override;
    void SignInInteractive(SignInCallback done) override;
    void SignOut() override;
    bool IsSignedIn() const override { return signedIn_; }

    void OpenSavedGame(std::string_view name, SavedGameDataSource source, SavedGameConflictRule rule,
                       SavedGameOpenCallback done) override;
    void ReadSavedGame(const SavedGameMetadata& game, SavedGameReadCallback done) override;
    void CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                         std::vector<std::uint8_t> data, SavedGameCommitCallback done) override;
    void DeleteSavedGame(const SavedGameMetadata& game, SavedGameDeleteCallback done = {}) override;

    // Delivers the completions queued so far.
    void Update() { completions_.Drain(); }

    // Writes the server copy directly, as another device would (tests and desktop tools).
    bool WriteServerCopy(std::string_view name, const std::vector<std::uint8_t>& data,
                         const SavedGameMetadata& metadata);
    // Names 1 to 100 characters of A-Z a-z 0-9 - . _ ~, not starting with '.'.
    static bool IsValidName(std::string_view name);

    void Configure(LocalGamesServiceSettings settings) { settings_ = std::move(settings); }
    const std::filesystem::path& Root() const { return root_; }
    int ConflictsResolved() const { return conflictsResolved_; }

private:
    struct Copy {
        SavedGameMetadata metadata;
        std::vector<std::uint8_t> data;
    };
    enum class Side { Cache, Server };

    std::filesystem::path PathOf(Side side, std::string_view name) const;
    std::filesystem::path AccountPath() const;
    std::optional<Copy> ReadCopy(Side side, std::string_view name) const;
    bool WriteCopy(Side side, const Copy& copy) const;
    bool Reachable() const;
    std::int64_t NowMs() const;
    Copy* Snapshot(const SavedGameMetadata& game);

    std::filesystem::path root_;
    LocalGamesServiceSettings settings_;
    MainThreadQueue completions_;
    std::map<std::uint64_t, Copy> open_;
    std::uint64_t nextHandle_ = 1;
    int conflictsResolved_ = 0;
    bool signedIn_ = false;
};

}  // namespace engine
