#pragma once
// The tournament rewards, indexed by the tournament difficulty.
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/ModeTouramentReward.h"

struct TouramentReward {
    std::vector<ModeTouramentReward> listModeTouramentReward;
};
OMBRELUX_JSON_RECORD(TouramentReward, listModeTouramentReward)
