// The reminder schedule: the first start, later starts on other days, and the
// guards for odd schedules and stamps.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "CoreFixture.h"
#include "game/core/NotificationController.h"

namespace {

// Stands in for the platform's notification service and keeps what the controller asked for, so
// that a test can read ids, delays and texts without waiting. Only Schedule adds entries;
// ScheduleAt and Cancel report success and leave no trace, so a reminder sent through them would
// not show up in a test.
class RecordingNotifications : public engine::INotifications {
public:
    bool Schedule(engine::LocalNotification n, std::chrono::milliseconds delay) override {
        // Integer division drops a part second, so the tests compare whole seconds.
        const int64_t seconds = delay.count() / 1000;
        scheduled.push_back({n.id, seconds, n.title, n.text});
        return true;
    }
    bool ScheduleAt(engine::LocalNotification, std::chrono::system_clock::time_point) override { return true; }
    bool Cancel(int) override { return true; }
    bool CancelAll() override {
        ++cancels;
        // Dropping the entries lets a second start in one test be judged by its own schedule
        // alone, provided that start cancelled the old one first.
        scheduled.clear();
        return true;
    }
    std::vector<engine::LocalNotification> Scheduled() const override { return {}; }

    struct Entry {
        int id;
        int64_t delay;
        std::string title, text;
    };
    std::vector<Entry> scheduled;
    int cancels = 0;
};

class NotificationTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        auto fake = std::make_unique<RecordingNotifications>();
        // The raw pointer has to be taken before the move: afterwards the services own the fake
        // and the local pointer is empty. The base SetUp runs first because services is used here.
        notifications = fake.get();
        services->SetNotifications(std::move(fake));
    }

    // The worked example: three days of one time each.
    static NotificationData Example() {
        // Day ids are 100, 200 and 300, with hours 2, 19 and 20. The first day's 2 is checked as a
        // delay of two hours from the start, the other two as hours of the clock.
        NotificationData data;
        const int hours[] = {2, 19, 20};
        for (int d = 0; d < 3; ++d) {
            NotificationDay day;
            day.id = 100 * (d + 1);
            day.list_Times.push_back(NotificationTime{hours[d], {"T" + std::to_string(d)}, {"Text" + std::to_string(d)}});
            data.list_NotificationDays.push_back(day);
        }
        return data;
    }

    // Seeds the random source so that the first draw of 1 or 2 gives `v`.
    // The schedule draws from the services' source, seeded with the game's.
    static void SeedFor(int v) {
        // Tries seeds in turn until the draw matches. The probe itself uses up a number, so the
        // seed is set again before returning; without that the controller would get the second
        // draw.
        for (uint64_t seed = 1; seed < 1000; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Services().Range(1, 3) == v) {
                engine::Random::InitState(seed);
                return;
            }
        }
        // This ends only the helper, not the test that called it, which goes on with the last seed
        // tried.
        FAIL() << "no seed found";
    }

    // One program start: a new controller on the same stored preferences. Set now and the
    // preferences beforehand, because the schedule is already made when this returns. The data go
    // in before EndConstruction, so they are in place when the controller reads them.
    void Start(const NotificationData& data, int v = 1) {
        SeedFor(v);
        rt->BeginConstruction();
        auto* c = engine::GameObject::Create("Notifications")->AddComponent<NotificationController>();
        c->useAuthoredContents = false;
        c->notificationData = data;
        rt->EndConstruction();
    }

    // A repeated id keeps only its last delay here, which is why the first test also checks the
    // length of the raw list.
    std::map<int, int64_t> ById() const {
        std::map<int, int64_t> out;
        for (const auto& e : notifications->scheduled) out[e.id] = e.delay;
        return out;
    }
    // True when `delay` from `now` falls at hour:00 or hour:30 `days` later.
    bool At(int64_t delay, int days, int hour) const {
        // Counts from midnight of the current day. With now at 10:00, one day ahead and hour 19,
        // base is 14 + 19 = 33 hours, so 118800 and 120600 seconds are both accepted.
        const DateTime target = now.Date().AddDays(days).AddSeconds(hour * 3600);
        const int64_t base = target - now;
        return delay == base || delay == base + 1800;
    }

    RecordingNotifications* notifications = nullptr;
};

TEST_F(NotificationTest, FirstStartLaysOutTheWorkedExample) {
    now = DateTime::FromCivil(2024, 3, 4, 10, 0, 0);
    Start(Example());
    auto ids = ById();
    // Three reminders from the example days and fifteen daily rounds, whose ids run from 307 to
    // 321 and whose dates run from 9 to 23 days ahead.
    EXPECT_EQ(notifications->scheduled.size(), 3u + 15u);
    ASSERT_TRUE(ids.count(100));
    EXPECT_EQ(ids[100], 2 * 3600);
    ASSERT_TRUE(ids.count(201));
    EXPECT_TRUE(At(ids[201], 1, 19));
    ASSERT_TRUE(ids.count(302));
    EXPECT_TRUE(At(ids[302], 2, 20));
    for (int r = 0; r < 15; ++r) {
        ASSERT_TRUE(ids.count(307 + r)) << r;
        EXPECT_TRUE(At(ids[307 + r], 9 + r, 20)) << r;
    }
    EXPECT_EQ(engine::Prefs::GetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST), now.ToString());
    EXPECT_EQ(engine::Prefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 1);
    EXPECT_EQ(notifications->scheduled[0].title, "T0");
    EXPECT_EQ(notifications->scheduled[0].text, "Text0");
}

TEST_F(NotificationTest, FirstStartLateInTheEveningSkipsDayZero) {
    now = DateTime::FromCivil(2024, 3, 4, 22, 0, 0);
    Start(Example());
    auto ids = ById();
    // Two hours after 22:00 is already midnight, so the first day's reminder is left out while the
    // later days and the last round, 321, stay.
    EXPECT_FALSE(ids.count(100));
    EXPECT_TRUE(ids.count(201) && ids.count(302) && ids.count(321));
}

TEST_F(NotificationTest, LaterStartsRescheduleOnlyOnAnotherDay) {
    now = DateTime::FromCivil(2024, 3, 4, 10, 0, 0);
    Start(Example());
    const int cancels = notifications->cancels;

    now = DateTime::FromCivil(2024, 3, 4, 18, 0, 0);  // the same day
    Start(Example());
    // An unchanged cancel count shows that the second start on one day leaves the existing
    // schedule alone, and the day counter does not move either.
    EXPECT_EQ(notifications->cancels, cancels);
    EXPECT_EQ(engine::Prefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 1);

    now = DateTime::FromCivil(2024, 3, 5, 9, 0, 0);  // the next day, dayCur 1
    Start(Example());
    EXPECT_EQ(engine::Prefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 2);
    auto ids = ById();
    // The exact size also proves the old entries were cancelled, since 100 and 201 would otherwise
    // still be in the map.
    EXPECT_EQ(ids.size(), 1u + 15u);
    ASSERT_TRUE(ids.count(302));
    EXPECT_TRUE(At(ids[302], 1, 20));
    for (int r = 0; r < 15; ++r) {
        ASSERT_TRUE(ids.count(305 + r)) << r;
        // The rounds keep their calendar date: 8 days from 5 March is 13 March, the same day as 9
        // days from 4 March in the first schedule, although the ids now begin at 305.
        EXPECT_TRUE(At(ids[305 + r], 8 + r, 20)) << r;
    }
}

TEST_F(NotificationTest, PastTheLastDayOnlyTheDailyRoundsRemain) {
    engine::Prefs::SetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST, DateTime::FromCivil(2024, 2, 1).ToString());
    // A count of 3 means all three example days are used up. The first draw is fixed at 2 here,
    // and the rounds begin two days ahead.
    engine::Prefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, 3);
    now = DateTime::FromCivil(2024, 3, 4, 10, 0, 0);
    Start(Example(), 2);
    auto ids = ById();
    EXPECT_EQ(ids.size(), 15u);
    for (int r = 0; r < 15; ++r) {
        ASSERT_TRUE(ids.count(300 + r)) << r;
        EXPECT_TRUE(At(ids[300 + r], 2 + r, 20)) << r;
    }
    EXPECT_EQ(engine::Prefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY), 4);
}

TEST_F(NotificationTest, LongSchedulesNeverScheduleInThePast) {
    NotificationData data;
    for (int d = 0; d < 12; ++d) {
        NotificationDay day;
        day.id = 100 * (d + 1);
        day.list_Times.push_back(NotificationTime{20, {"T"}, {"X"}});
        data.list_NotificationDays.push_back(day);
    }
    engine::Prefs::SetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST, DateTime::FromCivil(2024, 1, 1).ToString());
    engine::Prefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, 10);
    // At 21:00 today's 20:00 slot has passed, so a reminder placed on the current day would get a
    // delay of minus one hour.
    now = DateTime::FromCivil(2024, 3, 4, 21, 0, 0);
    Start(data);
    // Without this check an empty schedule would pass the loop below unnoticed.
    ASSERT_FALSE(notifications->scheduled.empty());
    for (const auto& e : notifications->scheduled) EXPECT_GT(e.delay, 0) << e.id;
}

TEST_F(NotificationTest, AnUnreadableFirstStampIsReplacedSoRemindersResume) {
    // There is no month 31, so the stamp cannot be read as a date.
    engine::Prefs::SetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST, "31.31.2024");
    engine::Prefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, 1);
    now = DateTime::FromCivil(2024, 3, 4, 10, 0, 0);
    Start(Example());
    EXPECT_TRUE(notifications->scheduled.empty());  // counts as a start on the first day
    EXPECT_EQ(engine::Prefs::GetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST), now.ToString());
    now = DateTime::FromCivil(2024, 3, 5, 10, 0, 0);
    Start(Example());
    EXPECT_FALSE(notifications->scheduled.empty());
}

TEST_F(NotificationTest, EmptySchedulesAndShortTitleListsAreHandled) {
    Start(NotificationData{});
    EXPECT_TRUE(notifications->scheduled.empty());
    // No stamp is written for an empty schedule, so the next start in this test still counts as
    // the first one and lays out id 201.
    EXPECT_FALSE(engine::Prefs::HasKey(NotificationController::KEY_NOTIFICATION_DAY_FIRST));

    NotificationData data = Example();
    data.list_NotificationDays[1].list_Times[0].list_Title.clear();
    // Three texts against one title: the two lists need not have the same length.
    data.list_NotificationDays[2].list_Times[0].list_StrInfor = {"a", "b", "c"};
    Start(data);
    bool found = false;
    for (const auto& e : notifications->scheduled)
        if (e.id == 201) {
            found = true;
            EXPECT_EQ(e.title, "");
        }
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

// Stored day counts from an edited or foreign store: no overflow, nothing in
// the past, and the count stored back stays within the schedule.
TEST_F(NotificationTest, OutOfRangeStoredDayCountsAreHeldToTheSchedule) {
    for (int stored : {INT_MAX, INT_MIN, -5, 1000}) {
        SCOPED_TRACE(stored);
        // Each pass starts from a clean store, so the count written by the pass before cannot leak
        // in.
        engine::Prefs::DeleteAll();
        engine::Prefs::SetString(NotificationController::KEY_NOTIFICATION_DAY_FIRST,
                                 DateTime::FromCivil(2024, 2, 1).ToString());
        engine::Prefs::SetInt(NotificationController::KEY_NOTIFICATION_DAY, stored);
        now = DateTime::FromCivil(2024, 3, 4, 10, 0, 0);
        Start(Example());
        ASSERT_FALSE(notifications->scheduled.empty());
        for (const auto& e : notifications->scheduled) EXPECT_GT(e.delay, 0) << e.id;
        const int after = engine::Prefs::GetInt(NotificationController::KEY_NOTIFICATION_DAY);
        EXPECT_GE(after, 1);
        // The upper limit is one more than the three days, the value reached once they are used
        // up. Adding one to INT_MAX unchecked would overflow.
        EXPECT_LE(after, 4);
    }
}

// Whether and what the schedule draws depends on the time of day; the game's
// own random source must not see it.
TEST_F(NotificationTest, SchedulingLeavesTheGameRandomSourceAlone) {
    std::vector<uint32_t> next;
    for (int hour : {3, 12, 22}) {
        engine::Prefs::DeleteAll();
        now = DateTime::FromCivil(2024, 3, 4, hour, 0, 0);
        // Start is not used here because it would put its own seed in place of 77.
        engine::Random::InitState(77);
        rt->BeginConstruction();
        auto* c = engine::GameObject::Create("Notifications")->AddComponent<NotificationController>();
        c->useAuthoredContents = false;
        c->notificationData = Example();
        rt->EndConstruction();
        next.push_back(engine::Random::NextU32());
    }
    engine::Random::InitState(77);
    const uint32_t untouched = engine::Random::NextU32();
    // All three hours must give the first number of a fresh seed 77; a single draw from the game's
    // source while scheduling would shift it.
    EXPECT_EQ(next, std::vector<uint32_t>(3, untouched));
}

}  // namespace
