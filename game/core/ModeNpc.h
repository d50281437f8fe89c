#pragma once
// Difficulty of the computer's fighter.
#include <cstdint>

enum class ModeNpc : int32_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
    Extreme = 3,
    Training = 4,
};
