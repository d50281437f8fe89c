// The window module's entry point (see engine/window/WindowModule.h).
#include "engine/render/WindowFrontEnd.h"

extern "C" __attribute__((visibility("default"))) engine::GameWindow* ombrelux_create_window(int version) {
    if (version != engine::kGameWindowVersion) return nullptr;
    return new engine::WindowFrontEnd();
}
