/*
 * Checks the event log by writing through LocalAnalytics and reading the file back as one JSON
 * object per line. The tests cover which events are accepted, how sequence numbers run on across
 * instances and threads, and how the log treats links and file permissions. Each test works in its
 * own temporary directory, and each logger must have collection switched on before it accepts an
 * event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/LocalAnalytics.h"
#include "TempDir.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The ordered JSON type keeps keys in file order, so comparing dump() with a literal also checks
// the order of the fields. A file that can't be opened gives an empty list, which the size checks
// in the callers then report.
std::vector<nlohmann::ordered_json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        lines.push_back(nlohmann::ordered_json::parse(line));  // throws on a torn line
    }
    return lines;
}

}  // namespace

TEST(Analytics, EventsAreWrittenInOrderOnlyWhileCollectionIsOn) {
    TempDir dir;
    const auto file = dir.path / "data" / "analytics.jsonl";
    // Declared outside the block because the observer holds a reference to it and the list is
    // checked after the logger is gone.
    std::vector<std::string> traced;
    {
        LocalAnalyticsSettings settings;
        // A fixed clock makes the written time predictable: 1234 ms after the epoch appears as
        // "timeMs":1234.
        settings.clock = [] { return std::chrono::system_clock::time_point(1234ms); };
        settings.observer = [&](std::string_view name) { traced.emplace_back(name); };
        LocalAnalytics analytics(file, settings);

        EXPECT_FALSE(analytics.LogEvent("TUTORIAL_START")) << "dropped before collection is on";
        analytics.SetAnalyticsCollectionEnabled(true);
        analytics.SetUserId("device-1");
        analytics.SetMinimumSessionDuration(10s);
        analytics.SetSessionTimeoutDuration(30min);
        EXPECT_EQ(analytics.UserId(), "device-1");
        EXPECT_EQ(analytics.SessionTimeoutDuration(), 30min);
        EXPECT_TRUE(analytics.LogEvent("STORY_PLAYS_LEVEL_001"));
        EXPECT_TRUE(analytics.LogEvent("SPINNER_FREE"));
        // An empty name is refused without using up a number, so the next accepted event is still
        // number 3.
        EXPECT_FALSE(analytics.LogEvent(""));
        EXPECT_TRUE(analytics.LogEvent("quote\" and \xFF"));  // escaped; invalid UTF-8 replaced
    }
    // The observer sees only the accepted events, and gets the name as passed in, with the raw
    // \xFF byte that is replaced in the file.
    EXPECT_EQ(traced, (std::vector<std::string>{"STORY_PLAYS_LEVEL_001", "SPINNER_FREE", "quote\" and \xFF"}));

    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"seq":1,"name":"STORY_PLAYS_LEVEL_001","timeMs":1234})");
    EXPECT_EQ(lines[1]["name"], "SPINNER_FREE");
    EXPECT_EQ(lines[2]["seq"], 3);

    // A later run goes on numbering, and a switched-off sink drops again.
    LocalAnalytics again(file);
    // Collection is a setting of the instance and is not remembered in the file, so the new logger
    // needs it switched on again.
    again.SetAnalyticsCollectionEnabled(true);
    EXPECT_TRUE(again.LogEvent("VERSUS_EASY_WIN"));
    again.SetAnalyticsCollectionEnabled(false);
    EXPECT_FALSE(again.LogEvent("VERSUS_EASY_FAIL"));
    lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u);
    // Numbering continues at 4 after the three earlier lines. There is no timeMs field because
    // this logger was given no clock.
    EXPECT_EQ(lines[3].dump(), R"({"seq":4,"name":"VERSUS_EASY_WIN"})");
}

// Collection is switched on from the remote-config worker while the main thread sends.
TEST(Analytics, ConcurrentSendersGiveWholeLinesNumberedInFileOrder) {
    // Four threads send 250 events each, so 1000 lines are expected. Line k must carry seq k + 1,
    // which holds only if taking a number and appending the line happen as one step.
    TempDir dir;
    const auto file = dir.path / "analytics.jsonl";
    LocalAnalytics analytics(file);
    analytics.SetAnalyticsCollectionEnabled(true);
    constexpr int threads = 4, perThread = 250;
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t)
        senders.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) analytics.LogEvent("T" + std::to_string(t) + "_" + std::to_string(i));
        });
    // All senders must finish before the file is read, or the line count would depend on timing.
    for (auto& s : senders) s.join();

    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(threads * perThread));
    std::vector<int> next(threads, 0);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k]["seq"], static_cast<int>(k) + 1);
        std::string name = lines[k]["name"];
        // Takes the sender from a name such as "T2_17", where the digit gives 2. One character is
        // enough only while there are fewer than ten threads. next[t] then holds the event number
        // expected from that sender.
        int t = name[1] - '0';
        EXPECT_EQ(name, "T" + std::to_string(t) + "_" + std::to_string(next[t]++)) << "each sender's order kept";
    }
}

namespace {

// The log is appended to only as a regular file: a link planted in its place
// is never written through, and the service files are the user's alone.
TEST(Analytics, APlantedLinkIsNotWrittenThroughAndTheFilesArePrivate) {
    TempDir dir;
    const auto victim = dir.path / "victim.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is made.
    std::ofstream(victim) << "keep me";
    const auto file = dir.path / "analytics.jsonl";
    std::filesystem::create_symlink(victim, file);
    {
        LocalAnalytics analytics(file);
        analytics.SetAnalyticsCollectionEnabled(true);
        EXPECT_FALSE(analytics.LogEvent("TUTORIAL_START"));
    }
    std::ifstream in(victim);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "keep me");

    // Removes the link itself and leaves its target in place.
    std::filesystem::remove(file);
    // The "new" directory does not exist yet, so the logger has to create it, and its permissions
    // can be checked along with those of the file.
    LocalAnalytics analytics(dir.path / "new" / "analytics.jsonl");
    analytics.SetAnalyticsCollectionEnabled(true);
    ASSERT_TRUE(analytics.LogEvent("TUTORIAL_START"));
    namespace fs = std::filesystem;
    // Masking with perms::all leaves just the nine read, write and execute bits: 0700 for the
    // directory, 0600 for the file.
    EXPECT_EQ(fs::status(dir.path / "new").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir.path / "new" / "analytics.jsonl").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
