#pragma once
// Kinds of reward.
#include <cstdint>

enum class TypeReward : int32_t {
    NONE = 0,
    GOLD = 1,
    GEM = 2,
    CHARACTER = 3,
};
