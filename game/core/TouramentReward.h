#pragma once
// The tournament rewards, indexed by the tournament difficulty.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/ModeTouramentReward.h"

struct TouramentReward {
    std::vector<ModeTouramentReward> listModeTouramentReward;

    // Problems of the asset: negative amounts.
    std::vector<std::string> Validate() const;
};
OMBRELUX_JSON_RECORD(TouramentReward, listModeTouramentReward)
