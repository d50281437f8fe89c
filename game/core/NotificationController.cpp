/*
 * Lays out local reminders for the coming days when the component wakes. The first start stores a
 * time stamp and a day count, then schedules the authored days followed by repeats of the last
 * one. A start on a later date cancels what is pending and rebuilds the schedule from the stored
 * count, which then moves on by one. Both paths turn authored hours into delays from now and pass
 * them to ScheduleCustom.
 */
#include "game/core/NotificationController.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/storage/Prefs.h"

namespace {
constexpr int kReminderRounds = 15;

engine::INotifications* Notifications() {
    auto* services = engine::Services::Current();
    return services ? services->Notifications() : nullptr;
}
}  // namespace

// The contents must be loaded before Push_Notification reads them. If loading fails, the error is
// logged and the notificationData already held is used.
void NotificationController::Awake() {
    if (useAuthoredContents) {
        auto data = NotificationData::LoadAuthored();
        if (data) notificationData = std::move(data).Value();
        else engine::Log::Error("{}", data.Error());
    }
    Push_Notification();
}

DateTime NotificationController::ConvertToDateTime(std::string_view value) {
    return DateTime::Parse(value).value_or(DateTime::Now());
}

// Picks one text at random and the title at the same index. If there are fewer titles, the last
// one is used: text 2 with a single title gets title 0. Empty lists give empty strings.
void NotificationController::PickText(const NotificationTime& time, std::string& title, std::string& text) const {
    const auto& texts = time.list_StrInfor;
    const int k = texts.size() < 2 ? 0 : engine::Random::Services().Range(0, static_cast<int>(texts.size()));
    const auto index = static_cast<size_t>(k);
    text = index < texts.size() ? texts[index] : std::string();
    if (index < time.list_Title.size()) title = time.list_Title[index];
    else title = time.list_Title.empty() ? std::string() : time.list_Title.back();
}

void NotificationController::ScheduleAt(int id, const NotificationTime& time, DateTime now, int offsetDays) {
    // A draw of 5 or less gives the full hour, a higher one half past.
    const int minute = engine::Random::Services().Range(0, 10) <= 5 ? 0 : 30;
    std::string title, text;
    PickText(time, title, text);
    const DateTime today = now.Date();
    // The time counts from midnight today, then moves by whole days: timePush 19 with minute 30
    // adds 70,200 seconds, so 19:30.
    const DateTime at = today.AddSeconds(static_cast<int64_t>(time.timePush) * 3600 + minute * 60).AddDays(offsetDays);
    const int64_t delay = at - now;
    // A time that has already passed is not scheduled.
    if (delay <= 0) return;
    ScheduleCustom(id, static_cast<float>(delay), text, title);
}

void NotificationController::Push_Notification() {
    // Declared ahead of the early returns, the batch stays open through the cancelling and the
    // call to Push_Notif.
    const engine::NotificationBatch batch(Notifications());  // the whole schedule is stored once
    const auto& days = notificationData.list_NotificationDays;
    if (days.empty()) {
        engine::Log::Warn("the reminder schedule has no days; nothing is scheduled");
        return;
    }
    const int n = static_cast<int>(days.size());
    const int last = n - 1;
    const DateTime now = DateTime::Now();
    // Drawn once per run, so the repeat rounds shift together and stay one day apart.
    const int v = engine::Random::Services().Range(1, 3);

    // The missing stamp marks a first start; writing it here sends later runs down the other path.
    if (!engine::Prefs::HasKey(KEY_NOTIFICATION_DAY_FIRST)) {
        engine::Prefs::SetString(KEY_NOTIFICATION_DAY_FIRST, now.ToString());
        engine::Prefs::SetInt(KEY_NOTIFICATION_DAY, 1);
        engine::Prefs::Save();
        CancelAll();
        int total = n;
        // Day 0 counts toward total even when the hour test below skips it, so the later ids do
        // not depend on the hour of the first start.
        total += static_cast<int>(days[0].list_Times.size());
        // Day 0 uses delays from this moment, not clock times: timePush 2 means two hours from
        // now. It is skipped unless the start falls between 04:00 and 20:59.
        if (now.Hour() >= 4 && now.Hour() <= 20) {
            for (size_t j = 0; j < days[0].list_Times.size(); ++j) {
                const auto& time = days[0].list_Times[j];
                std::string title, text;
                PickText(time, title, text);
                ScheduleCustom(static_cast<int>(j) + days[0].id, static_cast<float>(time.timePush) * 3600.0f, text, title);
            }
        }
        for (int d = 1; d <= last; ++d) {
            const auto& day = days[static_cast<size_t>(d)];
            total += static_cast<int>(day.list_Times.size());
            for (size_t j = 0; j < day.list_Times.size(); ++j)
                ScheduleAt(d + static_cast<int>(j) + day.id, day.list_Times[j], now, d);
        }
        const auto& lastDay = days[static_cast<size_t>(last)];
        // Repeats the last day's reminders on 15 successive days; with v at 1 they fall 9 to 23
        // days ahead.
        for (int r = 0; r < kReminderRounds; ++r)
            for (size_t j = 0; j < lastDay.list_Times.size(); ++j)
                ScheduleAt(total + 1 + r + static_cast<int>(j) + lastDay.id, lastDay.list_Times[j], now, v + 8 + r);
        return;
    }

    // A stored count outside 0..n (edited, or from an older schedule) is held
    // there: every count from n on lays out the same reminders.
    const int dayCur = std::clamp(engine::Prefs::GetInt(KEY_NOTIFICATION_DAY, 0), 0, n);
    const std::string firstText = engine::Prefs::GetString(KEY_NOTIFICATION_DAY_FIRST);
    DateTime first = ConvertToDateTime(firstText);
    if (!DateTime::Parse(firstText)) {
        // An unreadable first-start stamp is replaced by now, so reminders resume on a later day.
        engine::Prefs::SetString(KEY_NOTIFICATION_DAY_FIRST, now.ToString());
        engine::Prefs::Save();
    }
    // Another start on the date of the first keeps the schedule already laid out. On the next date
    // the year, month or day is greater, so the test fails and the schedule is rebuilt.
    if (now - first < 2 * 86400 && now.Year() <= first.Year() && now.Month() <= first.Month() && now.Day() <= first.Day())
        return;
    Push_Notif(dayCur, now, v);
}

// Needs at least one day in the schedule, which the caller has checked, because lastDay is taken
// without a test.
void NotificationController::Push_Notif(int dayCur, DateTime now, int v) {
    const auto& days = notificationData.list_NotificationDays;
    const int n = static_cast<int>(days.size());
    const int last = n - 1;
    const auto& lastDay = days[static_cast<size_t>(last)];
    engine::Prefs::SetInt(KEY_NOTIFICATION_DAY, dayCur + 1);
    engine::Prefs::Save();
    CancelAll();
    // Once the authored days are used up, only the last day repeats, starting v days ahead.
    if (dayCur >= n) {
        for (int r = 0; r < kReminderRounds; ++r)
            for (size_t j = 0; j < lastDay.list_Times.size(); ++j)
                ScheduleAt(static_cast<int>(j) + r + lastDay.id, lastDay.list_Times[j], now, v + r);
        return;
    }
    int total = n;
    for (int d = 0; d < n; ++d) {
        // Days up to dayCur are over. With four days and dayCur 1, day 2 is set for tomorrow and
        // day 3 for the day after.
        if (d <= dayCur) continue;
        const auto& day = days[static_cast<size_t>(d)];
        total += static_cast<int>(day.list_Times.size());
        for (size_t j = 0; j < day.list_Times.size(); ++j)
            ScheduleAt(d + static_cast<int>(j) + day.id, day.list_Times[j], now, d - dayCur);
    }
    for (int r = 0; r < kReminderRounds; ++r)
        for (size_t j = 0; j < lastDay.list_Times.size(); ++j)
            ScheduleAt(total + 1 + r + static_cast<int>(j) + lastDay.id, lastDay.list_Times[j], now, v - dayCur + 8 + r);
}

// Takes the delay in seconds and passes it on in milliseconds, so 7200 becomes 7,200,000. Without
// a notification service it does nothing.
void NotificationController::ScheduleCustom(int id, float timeDelay, const std::string& Message,
                                            const std::string& title_notif) {
    auto* notifications = Notifications();
    if (!notifications) return;
    engine::LocalNotification n;
    n.id = id;
    n.title = title_notif;
    n.text = Message;
    n.ticker = "Ticker";
    n.smallIcon = "icon_bell";
    n.smallIconColour = 0xFFFFFFFF;
    n.largeIcon = "app_icon";
    n.sound = n.vibrate = n.lights = true;
    notifications->Schedule(std::move(n), std::chrono::milliseconds(static_cast<int64_t>(timeDelay * 1000.0)));
}

void NotificationController::CancelAll() {
    if (auto* notifications = Notifications()) notifications->CancelAll();
}

void NotificationController::Cancel_ID(int id) {
    if (auto* notifications = Notifications()) notifications->Cancel(id);
}
