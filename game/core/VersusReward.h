#pragma once
// The versus rewards, indexed by the versus difficulty.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/RewardMode.h"

struct VersusReward {
    std::vector<RewardMode> listReward;

    // Problems of the asset: negative amounts.
    std::vector<std::string> Validate() const;
};
OMBRELUX_JSON_RECORD(VersusReward, listReward)
