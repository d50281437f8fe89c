/*
 * Keeps a schedule of notifications in memory and saves the whole list as JSON after each change,
 * or once at the end of a batch. Saving only hands the text to a background writer, so the outcome
 * of one write is looked at when the next change is committed. For that the class holds three
 * lists: the current schedule, the one handed to the writer and the last one known to be on disk.
 * A failed write puts the schedule back to the list on disk.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/WallClock.h"
#include "engine/services/ServiceFile.h"
#include "engine/storage/Json.h"

namespace engine {

namespace {

using Ms = std::chrono::milliseconds;

std::int64_t ToMs(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<Ms>(t.time_since_epoch()).count();
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file, LocalNotificationsSettings settings)
    : file_(std::move(file)), settings_(std::move(settings)) {
    auto text = ServiceFile::Read(file_);
    if (!text) return;
    auto parsed = ParseJson(*text);
    // Text that does not parse becomes a null value, which fails the object check below and is
    // treated like a file of the wrong shape.
    const Json json = std::move(parsed).ValueOr(Json());
    if (!json.is_object() || !json.contains("notifications") || !json["notifications"].is_array()) {
        ServiceFile::SetAside(file_);  // kept for inspection; the schedule starts empty
        return;
    }
    // The fire time must fit the clock's own count (nanoseconds).
    const std::int64_t maxMs = std::chrono::duration_cast<Ms>(std::chrono::system_clock::duration::max()).count();
    for (const auto& entry : json["notifications"]) {
        try {
            LocalNotification n;
            // at() throws for a missing id or fire time, while the optional fields fall back to
            // defaults.
            n.id = JsonInteger<int>(entry.at("id"));
            n.title = entry.value("title", std::string());
            n.text = entry.value("text", std::string());
            n.ticker = entry.value("ticker", std::string());
            n.smallIcon = entry.value("smallIcon", std::string());
            n.smallIconColour = entry.contains("smallIconColour") ? JsonInteger<std::uint32_t>(entry["smallIconColour"]) : 0xFFFFFFFFu;
            n.largeIcon = entry.value("largeIcon", std::string());
            n.sound = entry.value("sound", true);
            n.vibrate = entry.value("vibrate", true);
            n.lights = entry.value("lights", true);
            const auto fireMs = JsonInteger<std::int64_t>(entry.at("fireTimeMs"));
            if (fireMs > maxMs || fireMs < -maxMs) continue;
            n.fireTime = std::chrono::system_clock::time_point(Ms(fireMs));
            scheduled_.push_back(std::move(n));
        } catch (const nlohmann::json::exception&) {
            // an entry without id or fire time, or with a value out of range, is skipped
        }
    }
    // What was just read is what the disk holds, so it is the first state to fall back to.
    landed_ = scheduled_;
}

LocalNotifications::~LocalNotifications() {
    // Waits for the last write handed over, so it is not cut off at exit. Its error has nobody
    // left to receive it.
    if (std::string error; handed_) handed_->Wait(error);
}

bool LocalNotifications::Save() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& n : scheduled_) {
        list.push_back({{"id", n.id},
                        {"fireTimeMs", ToMs(n.fireTime)},
                        {"title", n.title},
                        {"text", n.text},
                        {"ticker", n.ticker},
                        {"smallIcon", n.smallIcon},
                        {"smallIconColour", n.smallIconColour},
                        {"largeIcon", n.largeIcon},
                        {"sound", n.sound},
                        {"vibrate", n.vibrate},
                        {"lights", n.lights}});
    }
    nlohmann::ordered_json root = {{"notifications", std::move(list)}};
    // A true result from Save means the writer accepted the text, not that it is on disk.
    auto pending = StoredFile::WriteLater(file_, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!pending.HandedOver()) return false;
    handed_ = std::move(pending);
    // Kept separately because scheduled_ may change again before the result of this write is
    // known.
    handedSchedule_ = scheduled_;
    return true;
}

bool LocalNotifications::Settle() {
    std::string error;
    const std::optional<bool> ok = StoredFile::Collect(handed_, error);
    // No result to collect means there is nothing to undo.
    if (!ok) return true;
    if (*ok) {
        landed_ = std::move(handedSchedule_);
        return true;
    }
    scheduled_ = landed_;
    return false;
}

bool LocalNotifications::Schedule(LocalNotification notification, std::chrono::milliseconds delay) {
    auto now = settings_.clock ? settings_.clock() : WallClock::Now();
    return ScheduleAt(std::move(notification), now + std::chrono::duration_cast<std::chrono::system_clock::duration>(delay));
}

bool LocalNotifications::ScheduleAt(LocalNotification notification, std::chrono::system_clock::time_point fireTime) {
    // Inside a batch the copy is skipped: Commit does not use it there, and BeginBatch has already
    // kept one.
    auto before = batchDepth_ ? std::vector<LocalNotification>{} : scheduled_;
    // Scheduling an id again replaces the old entry and moves it to the end. This runs before the
    // notification is moved from, while its id is still certain.
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.id == notification.id; });
    notification.fireTime = fireTime;
    scheduled_.push_back(std::move(notification));
    return Commit(std::move(before));
}

bool LocalNotifications::Cancel(int id) {
    auto before = batchDepth_ ? std::vector<LocalNotification>{} : scheduled_;
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.id == id; });
    return Commit(std::move(before));
}

bool LocalNotifications::CancelAll() {
    auto before = batchDepth_ ? std::vector<LocalNotification>{} : scheduled_;
    scheduled_.clear();
    return Commit(std::move(before));
}

bool LocalNotifications::Commit(std::vector<LocalNotification> before) {
    if (batchDepth_) {
        batchChanged_ = true;
        return true;
    }
    // The earlier write is settled before a new one replaces handed_. If it failed, the schedule
    // is already back at landed_, so the present change is dropped too and the caller gets false.
    if (!Settle()) return false;
    if (Save()) return true;
    scheduled_ = std::move(before);
    return false;
}

void LocalNotifications::BeginBatch() {
    // Only the outermost call takes the snapshot; two nested calls bring the depth to 2 and keep
    // the first one.
    if (batchDepth_++ == 0) {
        beforeBatch_ = scheduled_;
        batchChanged_ = false;
    }
}

bool LocalNotifications::EndBatch() {
    // An inner or unmatched call returns true without saving; only the outermost one reports the
    // result of the batch.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return true;
    if (!batchChanged_) return true;
    batchChanged_ = false;
    if (!Settle()) return false;
    if (Save()) return true;
    // If the writer does not take the text, all changes of the batch are undone together.
    scheduled_ = std::move(beforeBatch_);
    return false;
}

std::vector<LocalNotification> LocalNotifications::Scheduled() const {
    auto list = scheduled_;
    // The stable sort keeps notifications with the same fire time in the order they were
    // scheduled. It works on a copy, so the stored order does not change.
    std::stable_sort(list.begin(), list.end(),
                     [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
    return list;
}

}  // namespace engine
