#pragma once
// One day of the reminder schedule: the base of its ids and its times.
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/NotificationTime.h"

struct NotificationDay {
    int id = 0;
    std::vector<NotificationTime> list_Times;
};
OMBRELUX_JSON_RECORD(NotificationDay, id, list_Times)
