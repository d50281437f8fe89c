#pragma once
// The reward icons of a mission row (sprite names).
#include <string>

struct SpriteReward {
    std::string sprGold = "IconGold";
    std::string sprGem = "IconGem";
};
