#pragma once
// The reminder schedule asset: one entry per day, day 0 first.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/NotificationDay.h"

struct NotificationData {
    std::vector<NotificationDay> list_NotificationDays;

    // Problems of the schedule (empty when valid).
    std::vector<std::string> Validate() const;
    static engine::ParseResult<NotificationData> LoadAuthored();
};
OMBRELUX_JSON_RECORD(NotificationData, list_NotificationDays)
