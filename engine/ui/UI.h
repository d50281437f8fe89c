#pragma once
// Short calls on the current runtime's interface (tests, scripts, the window).
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/UISystem.h"

namespace engine {

class UI {
public:
    static UISystem& System();
    static ClickResult ClickPath(std::string_view path) { return System().ClickPath(path); }
    static ClickResult ClickAt(Vector2 p) { return System().ClickAt(p); }
    static GameObject* Raycast(Vector2 p) { return System().Raycast(p); }
};

}  // namespace engine
