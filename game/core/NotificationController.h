#pragma once
// Lays out the reminder notifications from the day-based schedule when it is
// created: on the first start, and again on each later start on another
// calendar day (shifted by the number of such starts).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/core/DateTime.h"
#include "game/core/NotificationData.h"

class NotificationController : public engine::Component {
public:
    static constexpr const char* KEY_NOTIFICATION_DAY_FIRST = "KEY_NOTIFICATION_DAY_FIRST";
    static constexpr const char* KEY_NOTIFICATION_DAY = "KEY_NOTIFICATION_DAY";

    NotificationData notificationData;
    // Read the authored schedule at creation (tests that set it switch this off).
    bool useAuthoredContents = true;

    void Awake() override;

    void Push_Notification();
    void ScheduleCustom(int id, float timeDelay, const std::string& Message, const std::string& title_notif);
    // The parsed stamp, or now when it does not parse.
    static DateTime ConvertToDateTime(std::string_view value);
    void CancelAll();
    void Cancel_ID(int id);

private:
    void Push_Notif(int dayCur, DateTime now, int v);
    void ScheduleAt(int id, const NotificationTime& time, DateTime now, int offsetDays);
    void PickText(const NotificationTime& time, std::string& title, std::string& text) const;
};
