#pragma once
// One day's reward: an amount, or for CHARACTER the fighter id.
#include "engine/storage/Json.h"
#include "game/core/TypeReward.h"

struct RewardDaily {
    TypeReward typeReward = TypeReward::NONE;
    float valueReward = 0;
};
OMBRELUX_JSON_RECORD(RewardDaily, typeReward, valueReward)
