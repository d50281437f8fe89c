#pragma once
// Whether the video driver SDL picked is a display a player can see. SDL
// falls back to its invisible "offscreen" and "dummy" drivers when no display
// answers; those count only when SDL_VIDEODRIVER names them (a test asking
// for an invisible window on purpose).
#include <string_view>

namespace engine {

// `requested`: the SDL_VIDEODRIVER value (a name or comma-separated names), or null.
bool DriverIsDisplay(std::string_view driver, const char* requested);

}  // namespace engine
