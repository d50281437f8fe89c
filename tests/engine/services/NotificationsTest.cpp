/*
 * Checks a notification schedule that lives in memory and is stored as a JSON file. The tests
 * change it through one object and build another on the same file to see what was stored. Writing
 * happens on a separate thread, so StoredFile::WaitForWrites is called before a test looks at the
 * schedule file directly or damages it. A change can therefore be accepted first and found
 * unstorable later, and two of the tests follow how the schedule then goes back to its earlier
 * state.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/services/LocalNotifications.h"
#include "engine/storage/StoredFile.h"
#include "TempDir.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The same instant as the 1700000000000 milliseconds that the last test writes into its file.
const auto kNow = std::chrono::system_clock::time_point(1700000000s);

// The quotes in the text check JSON escaping: id 100 gives Text "100" with the quotes included.
// The colour 0xFFFFFFFF is 4294967295, above the largest 32-bit signed int, so it also checks that
// the full unsigned range survives storage.
LocalNotification Reminder(int id, std::string title) {
    LocalNotification n;
    n.id = id;
    n.title = std::move(title);
    n.text = "Text \"" + std::to_string(id) + "\"";
    n.ticker = "Ticker";
    n.smallIcon = "icon_bell";
    n.smallIconColour = 0xFFFFFFFF;
    n.largeIcon = "app_icon";
    return n;
}

// Compares position by position, so order counts. The size check returns early, which keeps the
// loop from indexing past the end of b. A field added to LocalNotification has to be added here
// too, or a loss in storage goes unnoticed.
void ExpectSame(const std::vector<LocalNotification>& a, const std::vector<LocalNotification>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].id, b[i].id);
        EXPECT_EQ(a[i].title, b[i].title);
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_EQ(a[i].ticker, b[i].ticker);
        EXPECT_EQ(a[i].smallIcon, b[i].smallIcon);
        EXPECT_EQ(a[i].smallIconColour, b[i].smallIconColour);
        EXPECT_EQ(a[i].largeIcon, b[i].largeIcon);
        EXPECT_EQ(a[i].sound, b[i].sound);
        EXPECT_EQ(a[i].vibrate, b[i].vibrate);
        EXPECT_EQ(a[i].lights, b[i].lights);
        EXPECT_EQ(a[i].fireTime, b[i].fireTime);
    }
}

}  // namespace

TEST(Notifications, ScheduleFileRoundTripsAndCancelAllEmptiesIt) {
    TempDir dir;
    const auto file = dir.path / "notifications.json";
    LocalNotificationsSettings settings;
    settings.clock = [] { return kNow; };

    std::vector<LocalNotification> expected;
    {
        LocalNotifications notifications(file, settings);
        EXPECT_TRUE(notifications.Scheduled().empty());
        ASSERT_TRUE(notifications.Schedule(Reminder(100, "Old"), 3h));
        ASSERT_TRUE(notifications.ScheduleAt(Reminder(201, "Tomorrow"), kNow + 24h));
        auto quiet = Reminder(307, "Later");
        quiet.sound = false;
        quiet.smallIconColour = 0x11223344;
        ASSERT_TRUE(notifications.Schedule(quiet, 9 * 24h));
        // Id 100 moves from 3 to 2 hours ahead, which leaves three entries and not four. They are
        // expected at 2, 24 and 216 hours, an order that fits both the ids and the fire times.
        ASSERT_TRUE(notifications.Schedule(Reminder(100, "Soon"), 2h)) << "the same id replaces";
        expected = notifications.Scheduled();
        ASSERT_EQ(expected.size(), 3u);
        EXPECT_EQ(expected[0].title, "Soon");
        EXPECT_EQ(expected[0].fireTime, kNow + 2h);
        EXPECT_EQ(expected[1].id, 201);
        EXPECT_EQ(expected[2].id, 307);
    }

    LocalNotifications reread(file, settings);
    ExpectSame(reread.Scheduled(), expected);

    ASSERT_TRUE(reread.Cancel(201));
    ASSERT_EQ(LocalNotifications(file, settings).Scheduled().size(), 2u);
    ASSERT_TRUE(reread.CancelAll());
    EXPECT_TRUE(reread.Scheduled().empty());
    EXPECT_TRUE(LocalNotifications(file, settings).Scheduled().empty());
    // The file is opened directly below, so the writer must have finished or the parse could meet
    // older content.
    StoredFile::WaitForWrites();
    auto json = nlohmann::json::parse(std::ifstream(file));
    EXPECT_EQ(json, nlohmann::json::parse(R"({"notifications": []})"));

    // An unreadable file gives an empty schedule and is kept aside, not overwritten.
    std::ofstream(file) << "{ broken";
    LocalNotifications fresh(file, settings);
    EXPECT_TRUE(fresh.Scheduled().empty());
    ASSERT_TRUE(fresh.Schedule(Reminder(1, "New"), 1h));
    auto aside = file;
    aside += ".corrupt";
    std::ifstream kept(aside);
    std::string content((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "{ broken");
}

TEST(Notifications, ABatchIsStoredOnceAtItsEndAndGoesBackWhenItCannotBe) {
    TempDir dir;
    const auto file = dir.path / "notifications.json";
    LocalNotificationsSettings settings;
    settings.clock = [] { return kNow; };
    LocalNotifications notifications(file, settings);
    ASSERT_TRUE(notifications.Schedule(Reminder(1, "Kept"), 1h));
    // Builds a new object at each call, so it shows what was stored and not what notifications
    // holds in memory.
    const auto stored = [&] { return LocalNotifications(file, settings).Scheduled(); };

    {
        // The batch lasts as long as this object. Inside it, changes show in memory at once (ids
        // 10, 11 and 12), while a new reader still finds just id 1.
        const NotificationBatch batch(&notifications);
        EXPECT_TRUE(notifications.CancelAll());
        for (int id = 10; id < 13; ++id) EXPECT_TRUE(notifications.Schedule(Reminder(id, "New"), 2h));
        EXPECT_EQ(notifications.Scheduled().size(), 3u);
        ASSERT_EQ(stored().size(), 1u);  // nothing written before the batch ends
        EXPECT_EQ(stored()[0].id, 1);
    }
    ExpectSame(stored(), notifications.Scheduled());
    EXPECT_EQ(stored().size(), 3u);

    // A batch that cannot be stored leaves the schedule as it was before it.
    const auto before = notifications.Scheduled();
    // The earlier write must be over before the folder goes, so that the failure below belongs to
    // the new batch.
    StoredFile::WaitForWrites();
    std::filesystem::remove_all(dir.path);
    std::ofstream(dir.path) << "a file where the folder was";
    // Begun and ended by hand because the result of EndBatch is what is tested. The changes inside
    // report success even though nothing can be stored; the failure shows at the end.
    notifications.BeginBatch();
    EXPECT_TRUE(notifications.Cancel(10));
    EXPECT_TRUE(notifications.Schedule(Reminder(20, "Lost"), 3h));
    EXPECT_FALSE(notifications.EndBatch());
    ExpectSame(notifications.Scheduled(), before);
    std::filesystem::remove(dir.path);
}

// A write that fails on the writer thread is found at the next change: that
// change is refused and the schedule goes back to what the file holds.
TEST(Notifications, AWriteFoundFailedLaterTakesTheScheduleBackToTheFile) {
    TempDir dir;
    const auto file = dir.path / "notifications.json";
    LocalNotificationsSettings settings;
    settings.clock = [] { return kNow; };
    LocalNotifications notifications(file, settings);
    ASSERT_TRUE(notifications.Schedule(Reminder(1, "Kept"), 1h));
    StoredFile::WaitForWrites();
    const auto kept = notifications.Scheduled();

    auto temp = file;
    temp += ".tmp";
    // A directory under the name of the writer's temporary file makes the write fail. The folder
    // inside it keeps it from being removed as if it were a plain file or an empty directory.
    std::filesystem::create_directories(temp / "blocker");
    EXPECT_TRUE(notifications.Schedule(Reminder(2, "Lost"), 2h)) << "handed over";
    EXPECT_EQ(notifications.Scheduled().size(), 2u);
    // Without this wait the next change could come before the write has failed, and would then be
    // accepted.
    StoredFile::WaitForWrites();
    // Id 3 is refused because of the failed write of id 2, and both are gone afterwards, leaving
    // id 1 alone.
    EXPECT_FALSE(notifications.Schedule(Reminder(3, "Refused"), 3h));
    ExpectSame(notifications.Scheduled(), kept);

    std::filesystem::remove_all(temp);
    EXPECT_TRUE(notifications.Schedule(Reminder(4, "Stored"), 4h));
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    StoredFile::WaitForWrites();
    ExpectSame(LocalNotifications(file, settings).Scheduled(), notifications.Scheduled());
}

namespace {

// Entries of an outside schedule file with numbers out of their range are
// skipped alone; the good entries load.
TEST(Notifications, OutOfRangeEntriesAreSkippedAndTheRestLoads) {
    TempDir dir;
    const auto file = dir.path / "notifications.json";
    struct Case {
        const char* entry;
        const char* why;
    };
    // The first entry's 9300000000000 ms is 9.3e18 ns, just above the signed 64-bit limit of about
    // 9.22e18, and the second mirrors it below zero. 2147483648 is one more than the largest
    // 32-bit int.
    const Case cases[] = {
        {R"({"id":1,"fireTimeMs":9300000000000})", "fire time past the clock's nanosecond count"},
        {R"({"id":1,"fireTimeMs":-9300000000000})", "fire time before it"},
        {R"({"id":1,"fireTimeMs":1e300})", "fire time a huge double"},
        {R"({"id":1,"fireTimeMs":1.5})", "fire time not whole"},
        {R"({"id":1e10,"fireTimeMs":1})", "id beyond int"},
        {R"({"id":2147483648,"fireTimeMs":1})", "id 2^31"},
        {R"({"id":1,"fireTimeMs":1,"smallIconColour":-1})", "colour negative"},
        {R"({"id":1,"fireTimeMs":1,"smallIconColour":1e20})", "colour a huge double"},
        {R"({"id":1,"fireTimeMs":1,"sound":"yes"})", "flag not a boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The bad entry comes first, so finding id 7 shows that loading goes on past it. Each case
        // overwrites the file of the one before.
        std::ofstream(file) << R"({"notifications":[)" << c.entry << R"(,{"id":7,"fireTimeMs":1700000000000}]})";
        LocalNotifications notifications(file);
        const auto scheduled = notifications.Scheduled();
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_EQ(scheduled[0].id, 7);
        EXPECT_EQ(scheduled[0].fireTime, kNow);
    }
    // Nested past the parser's limit: unreadable, so set aside.
    std::ofstream(file) << R"({"notifications":)" << std::string(100000, '[') << std::string(100000, ']') << "}";
    EXPECT_TRUE(LocalNotifications(file).Scheduled().empty());
    auto aside = file;
    aside += ".corrupt";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

}  // namespace
