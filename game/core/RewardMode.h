#pragma once
// The coins and gems of a versus win at one difficulty.
#include <cstdint>

#include "engine/storage/Json.h"

struct RewardMode {
    int32_t rewardGolds = 0;
    int32_t rewardGems = 0;
};
OMBRELUX_JSON_RECORD(RewardMode, rewardGolds, rewardGems)
