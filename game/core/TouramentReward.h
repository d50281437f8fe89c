#pragma once
// The tournament reward asset: the champion's coins and gems per difficulty (Easy first).
#include <vector>

#include "engine/storage/Json.h"

struct ModeTouramentReward {
    int goldReward = 0;
    int gemsReward = 0;
};
OMBRELUX_JSON_RECORD(ModeTouramentReward, goldReward, gemsReward)

struct TouramentReward {
    std::vector<ModeTouramentReward> listModeTouramentReward;

    // The row of a difficulty, or null outside the list.
    const ModeTouramentReward* Row(int difficulty) const {
        return difficulty >= 0 && difficulty < static_cast<int>(listModeTouramentReward.size())
                   ? &listModeTouramentReward[static_cast<size_t>(difficulty)]
                   : nullptr;
    }
};
OMBRELUX_JSON_RECORD(TouramentReward, listModeTouramentReward)
