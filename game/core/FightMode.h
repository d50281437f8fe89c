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

// The mode's name in traces and on the command line.
constexpr const char* ModeName(FightMode mode) {
    switch (mode) {
        case FightMode::StoryMode: return "story";
        case FightMode::VersusMode: return "versus";
        case FightMode::Tourament: return "tournament";
        case FightMode::Training: return "training";
        case FightMode::Tutorial: return "tutorial";
        case FightMode::None: return "none";
    }
    return "none";
}
