#pragma once
// Local notifications as the game sees them: schedule by id (a later schedule with
// the same id replaces the earlier one), cancel one, cancel all.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string ticker;
    std::string smallIcon;
    std::uint32_t smallIconColour = 0xFFFFFFFF;  // RGBA
    std::string largeIcon;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::chrono::system_clock::time_point fireTime{};  // set by the schedule call
};

class INotifications {
public:
    virtual ~INotifications() = default;

    // `delay` from now; false when the schedule could not be stored.
    virtual bool Schedule(LocalNotification notification, std::chrono::milliseconds delay) = 0;
    virtual bool ScheduleAt(LocalNotification notification, std::chrono::system_clock::time_point fireTime) = 0;
    virtual bool Cancel(int id) = 0;
    virtual bool CancelAll() = 0;
    // Every scheduled notification, ordered by fire time (then by scheduling order).
    virtual std::vector<LocalNotification> Scheduled() const = 0;

    // Changes made between BeginBatch and EndBatch are stored together, once,
    // at EndBatch (the calls in between return true); EndBatch returns false,
    // and the schedule goes back to where it was, when it cannot be stored.
    virtual void BeginBatch() {}
    virtual bool EndBatch() { return true; }
};

// Holds a batch open for its scope.
class NotificationBatch {
public:
    explicit NotificationBatch(INotifications* n) : n_(n) {
        if (n_) n_->BeginBatch();
    }
    ~NotificationBatch() {
        if (n_) n_->EndBatch();
    }
    NotificationBatch(const NotificationBatch&) = delete;
    NotificationBatch& operator=(const NotificationBatch&) = delete;

private:
    INotifications* n_;
};

}  // namespace engine
