#pragma once
// The looks of a mission row's button (sprite names): claimable, go, neither.
#include <string>

struct SpriteButton {
    std::string sprClaim = "ButtonClaim";
    std::string sprGo = "ButtonGo";
    std::string sprNone = "ButtonNone";
};
