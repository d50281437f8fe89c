/*
 * Checks a saved-game service that keeps its data in a temporary folder: signing in, opening,
 * reading, committing and deleting saves, and choosing between a device copy and a server copy.
 * The fixture's helpers each start one request, run Update so that its completion arrives, and
 * hand the outcome back as a value. A test has to sign in before it opens a save, and open it
 * before reading or committing, because a sign-out or a commit makes the snapshot unusable. The
 * fixture's online flag is read through a callback, so a test can cut the connection between two
 * steps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/LocalGamesService.h"
#include "TempDir.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A negative char wraps on the way in, so '\xC3' becomes 195, and Text turns it back. UTF-8
// content therefore compares equal after a round trip.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class GamesServiceTest : public ::testing::Test {
protected:
    // The order of these members matters: games is built from dir.path and from Settings, which
    // refers to online, so both must exist before it. Destruction runs the other way, so the
    // service goes before its folder.
    TempDir dir;
    bool online = true;
    LocalGamesService games{dir.path, Settings()};

    LocalGamesServiceSettings Settings() {
        LocalGamesServiceSettings s;
        // The lambda reads online at each call, so flipping the flag takes effect on a service
        // that already exists. It captures the fixture, which must outlive any service built with
        // these settings.
        s.networkReachable = [this] { return online; };
        s.clock = [] { return std::chrono::system_clock::time_point(1700000000000ms); };
        return s;
    }

    // A failed ASSERT here returns only from this helper; the calling test goes on.
    void SignIn() {
        games.SignInInteractive({});
        games.Update();
        ASSERT_TRUE(games.IsSignedIn());
    }

    std::pair<SavedGameStatus, SavedGameMetadata> Open(std::string_view name,
                                                       SavedGameDataSource source = SavedGameDataSource::ReadCacheOrNetwork) {
        // The optional tells "not called yet" from a delivered result. The callback writes to this
        // local, so it has to run before the helper returns, which is what the Update below is
        // for.
        std::optional<std::pair<SavedGameStatus, SavedGameMetadata>> result;
        games.OpenSavedGame(name, source, SavedGameConflictRule::LongestPlaytime,
                            [&](SavedGameStatus s, const SavedGameMetadata& m) { result.emplace(s, m); });
        EXPECT_FALSE(result) << "completions wait for Update";
        games.Update();
        EXPECT_TRUE(result);
        return result.value_or(std::pair{SavedGameStatus::InternalError, SavedGameMetadata{}});
    }

    std::pair<SavedGameStatus, std::string> Read(const SavedGameMetadata& game) {
        // The start value makes a completion that never came look different from a successful read
        // of an empty save.
        std::pair<SavedGameStatus, std::string> result{SavedGameStatus::InternalError, "unset"};
        games.ReadSavedGame(game, [&](SavedGameStatus s, const std::vector<std::uint8_t>& b) { result = {s, Text(b)}; });
        games.Update();
        return result;
    }

    std::pair<SavedGameStatus, SavedGameMetadata> Commit(const SavedGameMetadata& game, std::string_view data,
                                                         SavedGameMetadataUpdate update = {}) {
        std::pair<SavedGameStatus, SavedGameMetadata> result{SavedGameStatus::InternalError, {}};
        games.CommitSavedGame(game, update, Bytes(data),
                              [&](SavedGameStatus s, const SavedGameMetadata& m) { result = {s, m}; });
        games.Update();
        return result;
    }

    // Opens, reads and returns the content (empty when the open fails).
    std::string Content(std::string_view name, SavedGameDataSource source = SavedGameDataSource::ReadCacheOrNetwork) {
        auto [status, game] = Open(name, source);
        if (status != SavedGameStatus::Success) return "";
        return Read(game).second;
    }
};

}  // namespace

// The device's copy was written offline while another device wrote the server's:
// the longer played time wins (the server's on a tie) and is written back to both.
TEST_F(GamesServiceTest, ConflictKeepsTheCopyWithTheLongestPlayTime) {
    struct Case {
        std::chrono::milliseconds cachePlayed, serverPlayed;
        const char* winner;
    };
    const Case cases[] = {{90s, 30s, "device"}, {30s, 90s, "server"}, {60s, 60s, "server"}};
    // Gives each case its own save (save_0, save_1, save_2), so no copy from an earlier case takes
    // part. The damage check after the loop relies on save_0 having ended with "device" on both
    // sides.
    int name = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner + std::string(" ") + std::to_string(c.cachePlayed.count()));
        const std::string save = "save_" + std::to_string(name++);
        SignIn();
        // Going offline before the open keeps the commit on the device, so the server copy written
        // next can differ from it.
        online = false;
        auto [status, game] = Open(save);
        ASSERT_EQ(status, SavedGameStatus::Success);
        ASSERT_EQ(Commit(game, "device", {.description = "from device", .playedTime = c.cachePlayed}).first,
                  SavedGameStatus::Success);
        SavedGameMetadata other;
        other.description = "from server";
        other.playedTime = c.serverPlayed;
        ASSERT_TRUE(games.WriteServerCopy(save, Bytes("server"), other));

        online = true;
        // The counter runs on over the cases, so each case compares with its own starting value.
        const int before = games.ConflictsResolved();
        auto [openStatus, opened] = Open(save);
        ASSERT_EQ(openStatus, SavedGameStatus::Success);
        EXPECT_EQ(games.ConflictsResolved(), before + 1);
        EXPECT_EQ(Read(opened).second, c.winner);
        EXPECT_EQ(opened.playedTime, std::max(c.cachePlayed, c.serverPlayed));
        EXPECT_EQ(opened.description, std::string("from ") + c.winner);

        // Settled: both copies now hold the winner, and opening again finds no conflict.
        EXPECT_EQ(Content(save, SavedGameDataSource::ReadNetworkOnly), c.winner);
        // Offline, the content has to come from the device's copy, which checks the other half of
        // the write-back.
        online = false;
        EXPECT_EQ(Content(save), c.winner);
        online = true;
        EXPECT_EQ(games.ConflictsResolved(), before + 1);
    }

    // A damaged device copy loses to the server's and is kept aside.
    const auto cacheFile = dir.path / "cache" / "save_0.save";
    // The first case left "device" in the server's copy too, so that is the text expected once the
    // damaged file is passed over.
    std::ofstream(cacheFile, std::ios::trunc) << "garbage without a header";
    EXPECT_EQ(Content("save_0"), "device");
    auto aside = cacheFile;
    aside += ".corrupt";
    EXPECT_TRUE(std::filesystem::exists(aside));
    online = false;
    EXPECT_EQ(Content("save_0"), "device") << "the server's copy was written back to the device";
}

TEST_F(GamesServiceTest, SignInGatesSavedGamesAndCompletionsWaitForUpdate) {
    // Starts as true so that the false delivered by Update is a visible change.
    bool silent = true;
    games.SignInSilently([&](bool ok) { silent = ok; });
    EXPECT_TRUE(silent) << "not delivered before Update";
    games.Update();
    EXPECT_FALSE(silent);  // the default silent outcome: no remembered account
    EXPECT_FALSE(games.IsSignedIn());
    EXPECT_EQ(Open("game_save_collection").first, SavedGameStatus::NotAuthorized);

    SignIn();
    auto [status, game] = Open("game_save_collection");
    ASSERT_EQ(status, SavedGameStatus::Success);
    // The snapshot was opened while signed in, yet reading it is refused afterwards: permission is
    // checked again at the read, not just at the open.
    games.SignOut();
    EXPECT_FALSE(games.IsSignedIn());
    EXPECT_EQ(Read(game).first, SavedGameStatus::NotAuthorized);

    // Names never leave the service's folder.
    SignIn();
    for (const char* bad : {"", "../escape", "a/b", ".hidden", "sp ace"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Open(bad).first, SavedGameStatus::BadInput);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path.parent_path() / "escape.save"));

    online = false;
    // The save was opened earlier while online, but ReadNetworkOnly does not fall back to the
    // device, so the result is an error.
    EXPECT_EQ(Open("game_save_collection", SavedGameDataSource::ReadNetworkOnly).first, SavedGameStatus::NetworkError);
}

// The account stays on the device from an interactive sign-in to the next
// sign-out: a later run's silent sign-in succeeds in between, not after.
TEST_F(GamesServiceTest, AnInteractiveSignInIsRememberedUntilSignOut) {
    SignIn();
    auto silentIn = [this](LocalGamesService& service) {
        std::optional<bool> ok;
        service.SignInSilently([&](bool result) { ok = result; });
        service.Update();
        // A completion that never arrives counts as a failed sign-in, and the service's own state
        // must agree with the reported result.
        return ok.value_or(false) && service.IsSignedIn();
    };
    // Each further service stands for a new run of the program. It shares only the folder with the
    // earlier ones, so a remembered account can reach it only through what is stored there.
    LocalGamesService nextRun{dir.path, Settings()};
    EXPECT_TRUE(silentIn(nextRun));
    nextRun.SignOut();
    LocalGamesService afterSignOut{dir.path, Settings()};
    EXPECT_FALSE(silentIn(afterSignOut));
}

TEST_F(GamesServiceTest, CommitWritesBytesAndMetadataThenDeleteRemovesThem) {
    SignIn();
    auto [status, game] = Open("game_save_collection");
    ASSERT_EQ(status, SavedGameStatus::Success);
    EXPECT_EQ(Read(game), std::pair(SavedGameStatus::Success, std::string()));  // new and empty

    // A copy on disk is a header line, a newline and then the data. The newlines inside this
    // content check that only the first one ends the header, and C3 A1 checks bytes above 127.
    std::string json = "[{\"id\":1,\"name\":\"\xC3\xA1\"}]\n\nsecond line";
    auto [commitStatus, written] = Commit(game, json, {.description = "Collection", .playedTime = 5min});
    ASSERT_EQ(commitStatus, SavedGameStatus::Success);
    EXPECT_FALSE(written.isOpen);
    EXPECT_EQ(written.lastModifiedMs, 1700000000000);
    EXPECT_EQ(Read(game).first, SavedGameStatus::BadInput) << "a commit closes the snapshot";
    EXPECT_EQ(Commit(game, "again").first, SavedGameStatus::BadInput);

    // An empty update keeps description and played time.
    auto [reopenStatus, again] = Open("game_save_collection");
    ASSERT_EQ(reopenStatus, SavedGameStatus::Success);
    EXPECT_EQ(again.description, "Collection");
    EXPECT_EQ(again.playedTime, 5min);
    EXPECT_EQ(Read(again).second, json);
    auto [status2, kept] = Commit(again, json + "!");
    ASSERT_EQ(status2, SavedGameStatus::Success);
    EXPECT_EQ(kept.description, "Collection");
    EXPECT_EQ(kept.playedTime, 5min);

    auto [status3, toDelete] = Open("game_save_collection");
    ASSERT_EQ(status3, SavedGameStatus::Success);
    // An empty optional never equals Success, so a missing completion fails the check below as
    // well.
    std::optional<SavedGameStatus> deleted;
    games.DeleteSavedGame(toDelete, [&](SavedGameStatus s) { deleted = s; });
    games.Update();
    EXPECT_EQ(deleted, SavedGameStatus::Success);
    EXPECT_EQ(Content("game_save_collection"), "");
    EXPECT_EQ(Content("game_save_collection", SavedGameDataSource::ReadNetworkOnly), "");
}

// Copy headers with numbers out of range, or nested past the parser's limit,
// make that copy unreadable: it is kept aside and the other copy is taken.
TEST_F(GamesServiceTest, HostileCopyHeadersAreKeptAsideAndTheOtherCopyWins) {
    SignIn();
    // The brackets balance, so the text is well-formed JSON and can be refused only for its depth.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The third value is 2^64 - 1, above the signed 64-bit limit of 2^63 - 1, and -1e19 lies below
    // -2^63, about -9.22e18.
    const std::string headers[] = {
        R"({"playedTimeMs":1e300})",
        R"({"playedTimeMs":1.5})",
        R"({"playedTimeMs":18446744073709551615})",
        R"({"lastModifiedMs":-1e19})",
        R"({"description":)" + deep + "}",
    };
    int n = 0;
    for (const std::string& header : headers) {
        // Cut to 40 characters because the last header is over 200000 long.
        SCOPED_TRACE(header.substr(0, 40));
        const std::string save = "hostile_" + std::to_string(n++);
        ASSERT_TRUE(games.WriteServerCopy(save, Bytes("server"), SavedGameMetadata{}));
        const auto cacheFile = dir.path / "cache" / (save + ".save");
        std::filesystem::create_directories(cacheFile.parent_path());
        // Written past the service, so the header reaches its reader unchanged.
        std::ofstream(cacheFile) << header << "\ndevice";
        EXPECT_EQ(Content(save), "server");
        auto aside = cacheFile;
        aside += ".corrupt";
        EXPECT_TRUE(std::filesystem::exists(aside));
    }
}
