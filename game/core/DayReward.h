#pragma once
// One day of the seven-day reward calendar.
#include "engine/storage/Json.h"
#include "game/core/DailyRewardState.h"
#include "game/core/RewardDaily.h"

struct DayReward {
    int idDay = 0;
    RewardDaily reward;
    DailyRewardState rewardState = DailyRewardState::UNCLAIMED_UNAVAILABLE;
};
OMBRELUX_JSON_RECORD(DayReward, idDay, reward, rewardState)
