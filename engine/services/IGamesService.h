#pragma once
// The games service as the game sees it: sign-in and saved games (open with a data
// source and a conflict rule, read, commit with a metadata update, delete).
// Completions arrive on the main thread, never from inside the call that caused them.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SavedGameStatus { Success, NotAuthorized, BadInput, NetworkError, InternalError };

enum class SavedGameDataSource { ReadCacheOrNetwork, ReadNetworkOnly };

// How two differing copies of one saved game are settled.
enum class SavedGameConflictRule { LongestPlaytime };

struct SavedGameMetadata {
    std::string name;
    std::string description;
    std::chrono::milliseconds playedTime{0};
    std::int64_t lastModifiedMs = 0;  // milliseconds since the epoch; 0 when never written
    bool isOpen = false;
    std::uint64_t handle = 0;  // identifies the open snapshot
};

// Fields left empty keep their value.
struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
    std::optional<std::chrono::milliseconds> playedTime;
};

using SignInCallback = std::function<void(bool success)>;
using SavedGameOpenCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
using SavedGameReadCallback = std::function<void(SavedGameStatus, const std::vector<std::uint8_t>&)>;
using SavedGameCommitCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
using SavedGameDeleteCallback = std::function<void(SavedGameStatus)>;

class IGamesService {
public:
    virtual ~IGamesService() = default;

    virtual void SignInSilently(SignInCallback done) = 0;
    virtual void SignInInteractive(SignInCallback done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;

    // Opens (or creates, empty) the saved game `name`; the metadata carries the handle
    // that reads, commits and deletes take.
    virtual void OpenSavedGame(std::string_view name, SavedGameDataSource source, SavedGameConflictRule rule,
                               SavedGameOpenCallback done) = 0;
    virtual void ReadSavedGame(const SavedGameMetadata& game, SavedGameReadCallback done) = 0;
    // Writes the bytes and the metadata update, and closes the snapshot.
    virtual void CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                 std::vector<std::uint8_t> data, SavedGameCommitCallback done) = 0;
    virtual void DeleteSavedGame(const SavedGameMetadata& game, SavedGameDeleteCallback done = {}) = 0;
};

}  // namespace engine
