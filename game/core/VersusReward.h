#pragma once
// The versus rewards, indexed by the versus difficulty.
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/RewardMode.h"

struct VersusReward {
    std::vector<RewardMode> listReward;
};
OMBRELUX_JSON_RECORD(VersusReward, listReward)
