#pragma once
// The daily-reward record: seven days, the day to claim next and the stamp of
// the last claim.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/DayReward.h"

struct DailyRewardData {
    std::vector<DayReward> listDay;
    int dayCurrent = 0;
    std::string dayLast;
};
OMBRELUX_JSON_RECORD(DailyRewardData, listDay, dayCurrent, dayLast)
