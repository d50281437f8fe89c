/*
 * Keeps saved games as files in two folders, one for the cache and one for the server, and answers
 * requests through queued callbacks. Opening a game reconciles the two copies and stores the
 * chosen one in memory under a new handle. Reading, committing and deleting then work through that
 * handle, which a commit, a delete or a sign-out closes. The file work for saved games happens
 * during the call itself; only the result waits for Update(). Sign-in requests, by contrast,
 * change the state when their queued completion runs.
 */
#include "engine/services/LocalGamesService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/ServiceFile.h"
#include "engine/storage/Json.h"

namespace engine {

namespace {

// The modification time is left out on purpose of the comparison: copies that differ only there
// are no conflict.
bool SameContent(const SavedGameMetadata& a, const std::vector<std::uint8_t>& da, const SavedGameMetadata& b,
                 const std::vector<std::uint8_t>& db) {
    return da == db && a.description == b.description && a.playedTime == b.playedTime;
}

}  // namespace

LocalGamesService::LocalGamesService(std::filesystem::path root, LocalGamesServiceSettings settings)
    : root_(std::move(root)), settings_(std::move(settings)) {}

bool LocalGamesService::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '.' || c == '_' || c == '~';
        if (!ok) return false;
    }
    return true;
}

bool LocalGamesService::Reachable() const { return !settings_.networkReachable || settings_.networkReachable(); }

std::int64_t LocalGamesService::NowMs() const {
    auto now = settings_.clock ? settings_.clock() : WallClock::Now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

// The name goes into the path unchanged, so it must have passed IsValidName. Names that come with
// a handle have, because Snapshot compares them with the name checked at open. "slot1" in the
// cache gives cache/slot1.save.
std::filesystem::path LocalGamesService::PathOf(Side side, std::string_view name) const {
    return root_ / (side == Side::Cache ? "cache" : "server") / (std::string(name) + ".save");
}

// A copy is one file: a line of JSON metadata, then the raw bytes.
std::optional<LocalGamesService::Copy> LocalGamesService::ReadCopy(Side side, std::string_view name) const {
    const auto path = PathOf(side, name);
    auto text = ServiceFile::Read(path);
    if (!text) return std::nullopt;
    // An unreadable copy counts as absent; it is set aside, never overwritten.
    auto unreadable = [&path]() -> std::optional<Copy> {
        ServiceFile::SetAside(path);
        return std::nullopt;
    };
    // Only the first newline separates header from data, so the raw bytes may contain newlines of
    // their own.
    auto eol = text->find('\n');
    if (eol == std::string::npos) return unreadable();
    auto parsed = ParseJson(std::string_view(*text).substr(0, eol));
    if (!parsed || !parsed.Value().is_object()) return unreadable();
    const Json& header = parsed.Value();
    Copy copy;
    // The name comes from the caller; the one stored in the header is not read.
    copy.metadata.name = std::string(name);
    try {
        // A missing description reads as empty and a missing number as 0, but a description of the
        // wrong type throws and makes the copy unreadable.
        copy.metadata.description = header.value("description", std::string());
        const auto whole = [&header](const char* key) {
            return header.contains(key) ? JsonInteger<std::int64_t>(header[key]) : std::int64_t{0};
        };
        copy.metadata.playedTime = std::chrono::milliseconds(whole("playedTimeMs"));
        copy.metadata.lastModifiedMs = whole("lastModifiedMs");
    } catch (const nlohmann::json::exception&) {
        return unreadable();
    }
    copy.data.assign(text->begin() + static_cast<std::ptrdiff_t>(eol) + 1, text->end());
    return copy;
}

bool LocalGamesService::WriteCopy(Side side, const Copy& copy) const {
    nlohmann::ordered_json header = {{"name", copy.metadata.name},
                                     {"description", copy.metadata.description},
                                     {"playedTimeMs", copy.metadata.playedTime.count()},
                                     {"lastModifiedMs", copy.metadata.lastModifiedMs}};
    // An indent of -1 keeps the header on one line, and line breaks inside the description are
    // escaped, so the newline added next is the first in the file.
    std::string bytes = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    bytes += '\n';
    bytes.append(copy.data.begin(), copy.data.end());
    return ServiceFile::WriteAtomic(PathOf(side, copy.metadata.name), bytes);
}

std::filesystem::path LocalGamesService::AccountPath() const { return root_ / "signed_in"; }

void LocalGamesService::SignInSilently(SignInCallback done) {
    completions_.Post([this, done = std::move(done)] {
        // A failed attempt does not clear signedIn_: the callback gets the current state, which
        // may be true from an earlier sign-in.
        if (settings_.silentSignInSucceeds || std::filesystem::exists(AccountPath())) signedIn_ = true;
        if (done) done(signedIn_);
    });
}

void LocalGamesService::SignInInteractive(SignInCallback done) {
    completions_.Post([this, done = std::move(done)] {
        if (settings_.interactiveSignInSucceeds) {
            signedIn_ = true;
            // If the marker file cannot be written, the player is still signed in for this run;
            // only later silent sign-ins lose it.
            if (!ServiceFile::WriteAtomic(AccountPath(), "1")) Log::Warn("games service: the sign-in is not remembered");
        }
        if (done) done(signedIn_);
    });
}

void LocalGamesService::SignOut() {
    signedIn_ = false;
    // Handles from before the sign-out stay invalid after signing in again; the games have to be
    // opened anew.
    open_.clear();
    // The error code overload keeps remove from throwing; the result is not looked at.
    std::error_code ec;
    std::filesystem::remove(AccountPath(), ec);
}

// Conflicts are settled by played time, whatever rule the caller passes.
void LocalGamesService::OpenSavedGame(std::string_view name, SavedGameDataSource source, SavedGameConflictRule,
                                      SavedGameOpenCallback done) {
    // Each exit reports through this lambda. The callback is copied into the queue because the
    // parameter is gone by the time Update() runs it.
    auto finish = [this, &done](SavedGameStatus status, SavedGameMetadata metadata) {
        completions_.Post([done, status, metadata = std::move(metadata)] {
            if (done) done(status, metadata);
        });
    };
    SavedGameMetadata none;
    none.name = std::string(name);
    if (!IsValidName(name)) return finish(SavedGameStatus::BadInput, none);
    if (!signedIn_) return finish(SavedGameStatus::NotAuthorized, none);
    const bool online = Reachable();
    if (source == SavedGameDataSource::ReadNetworkOnly && !online) return finish(SavedGameStatus::NetworkError, none);

    auto cache = ReadCopy(Side::Cache, name);
    auto server = online ? ReadCopy(Side::Server, name) : std::nullopt;
    // With the cached copy dropped, a server copy is taken without comparison and overwrites the
    // cache, and no conflict is counted.
    if (source == SavedGameDataSource::ReadNetworkOnly) cache.reset();

    // If neither copy exists, this empty game is opened successfully and nothing is written until
    // a commit.
    Copy chosen;
    chosen.metadata.name = std::string(name);
    bool writeCache = false, writeServer = false;
    if (cache && server) {
        if (!SameContent(cache->metadata, cache->data, server->metadata, server->data)) {
            // Longest play time wins; the server copy on a tie.
            bool cacheWins = cache->metadata.playedTime > server->metadata.playedTime;
            // Cache 5000 ms against server 3000 ms: the cache copy is chosen and written to the
            // server. At 5000 ms each, the server copy is chosen and written to the cache.
            chosen = cacheWins ? *cache : *server;
            writeCache = !cacheWins;
            writeServer = cacheWins;
            ++conflictsResolved_;
        } else {
            chosen = *server;
        }
    } else if (server) {
        chosen = *server;
        writeCache = true;
    } else if (cache) {
        chosen = *cache;
        // A game known only to the cache is uploaded when online; offline it is just opened.
        writeServer = online;
    }
    // The copies are written before a handle is given out, so a failed write leaves no open game
    // behind.
    if (writeCache && !WriteCopy(Side::Cache, chosen)) return finish(SavedGameStatus::InternalError, none);
    if (writeServer && !WriteCopy(Side::Server, chosen)) return finish(SavedGameStatus::InternalError, none);

    chosen.metadata.name = std::string(name);
    chosen.metadata.isOpen = true;
    // Handles start at 1 and count up, so 0 can mark metadata that is not open.
    chosen.metadata.handle = nextHandle_++;
    SavedGameMetadata result = chosen.metadata;
    open_[result.handle] = std::move(chosen);
    finish(SavedGameStatus::Success, result);
}

LocalGamesService::Copy* LocalGamesService::Snapshot(const SavedGameMetadata& game) {
    auto it = open_.find(game.handle);
    // The name must match as well as the handle, so altered metadata cannot reach another game's
    // snapshot. The pointer is valid only until the entry is erased.
    if (it == open_.end() || it->second.metadata.name != game.name) return nullptr;
    return &it->second;
}

void LocalGamesService::ReadSavedGame(const SavedGameMetadata& game, SavedGameReadCallback done) {
    SavedGameStatus status = SavedGameStatus::Success;
    std::vector<std::uint8_t> data;
    if (!signedIn_) {
        status = SavedGameStatus::NotAuthorized;
    } else if (Copy* copy = Snapshot(game)) {
        // The data is copied, so the queued result stays intact if the game is committed or closed
        // before Update().
        data = copy->data;
    } else {
        status = SavedGameStatus::BadInput;  // not an open snapshot
    }
    completions_.Post([done = std::move(done), status, data = std::move(data)] {
        if (done) done(status, data);
    });
}

void LocalGamesService::CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                        std::vector<std::uint8_t> data, SavedGameCommitCallback done) {
    SavedGameStatus status = SavedGameStatus::Success;
    SavedGameMetadata result = game;
    Copy* copy = signedIn_ ? Snapshot(game) : nullptr;
    if (!signedIn_) {
        status = SavedGameStatus::NotAuthorized;
    } else if (!copy) {
        status = SavedGameStatus::BadInput;
    } else {
        // Works on a copy; fields absent from the update keep the values they had at open.
        Copy next = *copy;
        if (update.description) next.metadata.description = *update.description;
        if (update.playedTime) next.metadata.playedTime = *update.playedTime;
        next.metadata.lastModifiedMs = NowMs();
        next.metadata.isOpen = false;
        next.metadata.handle = 0;
        next.data = std::move(data);
        bool ok = WriteCopy(Side::Cache, next);
        // The cache goes first, and if that fails the server copy is left alone. Being offline is
        // no error: the next online open compares the copies again.
        if (ok && Reachable()) ok = WriteCopy(Side::Server, next);
        status = ok ? SavedGameStatus::Success : SavedGameStatus::InternalError;
        result = next.metadata;
        // The handle is closed even if a write failed, so another commit needs a new open.
        open_.erase(game.handle);
    }
    completions_.Post([done = std::move(done), status, result = std::move(result)] {
        if (done) done(status, result);
    });
}

void LocalGamesService::DeleteSavedGame(const SavedGameMetadata& game, SavedGameDeleteCallback done) {
    SavedGameStatus status = SavedGameStatus::Success;
    if (!signedIn_) {
        status = SavedGameStatus::NotAuthorized;
    } else if (!Snapshot(game)) {
        status = SavedGameStatus::BadInput;
    } else {
        std::error_code ec;
        // Removing a file that does not exist is not an error, so a game opened but never
        // committed can be deleted too.
        std::filesystem::remove(PathOf(Side::Cache, game.name), ec);
        if (ec) status = SavedGameStatus::InternalError;
        // Offline, the server copy stays and comes back with the next open.
        if (Reachable()) {
            std::filesystem::remove(PathOf(Side::Server, game.name), ec);
            // Only failures set the status, so an earlier cache error is still reported when this
            // removal succeeds.
            if (ec) status = SavedGameStatus::InternalError;
        }
        open_.erase(game.handle);
    }
    completions_.Post([done = std::move(done), status] {
        if (done) done(status);
    });
}

bool LocalGamesService::WriteServerCopy(std::string_view name, const std::vector<std::uint8_t>& data,
                                        const SavedGameMetadata& metadata) {
    if (!IsValidName(name)) return false;
    Copy copy{metadata, data};
    // The checked name replaces the one in the metadata, because WriteCopy builds the path from
    // the metadata.
    copy.metadata.name = std::string(name);
    return WriteCopy(Side::Server, copy);
}

}  // namespace engine
