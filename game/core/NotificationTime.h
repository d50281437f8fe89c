#pragma once
// One reminder time of a schedule day: for day 0 the hours after the start,
// for later days the hour of the day; the titles and texts to pick from.
#include <string>
#include <vector>

#include "engine/storage/Json.h"

struct NotificationTime {
    int timePush = 0;
    std::vector<std::string> list_Title;
    std::vector<std::string> list_StrInfor;
};
OMBRELUX_JSON_RECORD(NotificationTime, timePush, list_Title, list_StrInfor)
