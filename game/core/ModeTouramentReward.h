#pragma once
// The champion's coins and gems at one tournament difficulty (0 gems: none).
#include "engine/storage/Json.h"

struct ModeTouramentReward {
    int goldReward = 0;
    int gemsReward = 0;
};
OMBRELUX_JSON_RECORD(ModeTouramentReward, goldReward, gemsReward)
