#pragma once
// One reward of a shop offer: its kind, its amount and the bonus paid on top.
#include "engine/storage/Json.h"
#include "game/core/TypeReward.h"

struct ValueReward {
    TypeReward typeReward = TypeReward::NONE;
    int valueReward = 0;
    int valueBonus = 0;
};
OMBRELUX_JSON_RECORD(ValueReward, typeReward, valueReward, valueBonus)
