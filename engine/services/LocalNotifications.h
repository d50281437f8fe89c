#pragma once
// Local notifications kept in a JSON schedule file that outlives the run, as the
// platform keeps them. Every change (or batch) rewrites the file atomically on
// StoredFile's writer thread. A change that cannot be handed over returns false
// and goes back; a handed-over write found failed at the next change (once it
// has landed) takes the schedule back to what the file holds, and that change
// returns false too. Closing waits for the last write.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/services/INotifications.h"
#include "engine/storage/StoredFile.h"

namespace engine {

struct LocalNotificationsSettings {
    std::function<std::chrono::system_clock::time_point()> clock;  // empty: WallClock
};

class LocalNotifications : public INotifications {
public:
    // Reads the schedule file when it exists; an unreadable file is set aside
    // ("<file>.corrupt") and the schedule starts empty.
    explicit LocalNotifications(std::filesystem::path file, LocalNotificationsSettings settings = {});
    ~LocalNotifications() override;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    bool Schedule(LocalNotification notification, std::chrono::milliseconds delay) override;
    bool ScheduleAt(LocalNotification notification, std::chrono::system_clock::time_point fireTime) override;
    bool Cancel(int id) override;
    bool CancelAll() override;
    std::vector<LocalNotification> Scheduled() const override;
    void BeginBatch() override;
    bool EndBatch() override;

    const std::filesystem::path& File() const { return file_; }

private:
    // Hands the schedule to the writer; false when it cannot be.
    bool Save();
    // False, with the schedule back to what the file holds, when the last
    // handed-over write has landed and failed.
    bool Settle();
    // Stores a change, or keeps it for the end of the open batch; false (and
    // the schedule back to `before`) when it cannot be stored.
    bool Commit(std::vector<LocalNotification> before);

    std::filesystem::path file_;
    LocalNotificationsSettings settings_;
    std::vector<LocalNotification> scheduled_;  // in scheduling order
    int batchDepth_ = 0;
    bool batchChanged_ = false;
    std::vector<LocalNotification> beforeBatch_;
    std::optional<StoredFile::Pending> handed_;     // the last write handed over, until settled
    std::vector<LocalNotification> handedSchedule_;  // what it writes
    std::vector<LocalNotification> landed_;          // what the file holds, as far as known
};

}  // namespace engine
