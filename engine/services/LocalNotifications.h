#pragma once
// Local notifications kept in a JSON schedule file that outlives the run, as the
// platform keeps them. Every change rewrites the file atomically.
#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/services/INotifications.h"

namespace engine {

struct LocalNotificationsSettings {
    std::function<std::chrono::system_clock::time_point()> clock;  // empty: WallClock
};

class LocalNotifications : public INotifications {
public:
    // Reads the schedule file when it exists; an unreadable file is set aside
    // ("<file>.corrupt") and the schedule starts empty.
    explicit LocalNotifications(std::filesystem::path file, LocalNotificationsSettings settings = {});

    bool Schedule(LocalNotification notification, std::chrono::milliseconds delay) override;
    bool ScheduleAt(LocalNotification notification, std::chrono::system_clock::time_point fireTime) override;
    bool Cancel(int id) override;
    bool CancelAll() override;
    std::vector<LocalNotification> Scheduled() const override;
    void BeginBatch() override;
    bool EndBatch() override;

    const std::filesystem::path& File() const { return file_; }

private:
    bool Save() const;
    // Stores a change, or keeps it for the end of the open batch; false (and
    // the schedule back to `before`) when it cannot be stored.
    bool Commit(std::vector<LocalNotification> before);

    std::filesystem::path file_;
    LocalNotificationsSettings settings_;
    std::vector<LocalNotification> scheduled_;  // in scheduling order
    int batchDepth_ = 0;
    bool batchChanged_ = false;
    std::vector<LocalNotification> beforeBatch_;
};

}  // namespace engine
