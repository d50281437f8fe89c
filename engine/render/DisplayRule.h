#pragma once
// Whether the video driver SDL picked is a display a player can see. SDL
// falls back to its invisible "offscreen" and "dummy" drivers when no display
// answers; those count only when SDL_VIDEODRIVER names them (a test asking
// for an invisible window on purpose).
#include <string_view>

namespace engine {

// `requested`: the SDL_VIDEODRIVER value (a name or comma-separated names), or null.
bool DriverIsDisplay(std::string_view driver, const char* requested);

// Whether a display is worth asking SDL for: a driver requested by name, or
// an X or Wayland display named by DISPLAY or WAYLAND_DISPLAY (each may be
// null). Without any, SDL would only probe and fall back to an invisible driver.
bool DisplayNamed(const char* requested, const char* display, const char* wayland);

}  // namespace engine
