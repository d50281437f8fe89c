#pragma once
// The kind of the next or running fight.
#include <cstdint>

enum class FightMode : int32_t {
    StoryMode = 0,
    VersusMode = 1,
    Tourament = 2,
    Training = 3,
    Tutorial = 4,
    None = 5,
};
