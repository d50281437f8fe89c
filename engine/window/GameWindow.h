#pragma once
// The window as the program sees it. The window front end (SDL2 and its
// sound, font and display stacks) lives in a separate module that
// WindowModule loads only when a window is wanted, so a headless run never
// maps those libraries.
#include <filesystem>
#include <string>

#include "engine/window/WindowOptions.h"

namespace engine {

class Runtime;

class GameWindow {
public:
    virtual ~GameWindow() = default;
    // False with a one-line reason when no window can be opened here (no
    // display, or only SDL's invisible drivers).
    virtual bool Open(const WindowOptions& options, std::string& error) = 0;
    // Hooks the window's input and drawing into the runtime; Detach before the runtime ends.
    virtual void Attach(Runtime& rt, int inputOrder) = 0;
    virtual void Detach() = 0;
    virtual void PumpEvents() = 0;
    virtual bool ShouldQuit() const = 0;
    // Draws the current frame again and writes it: PNG when the name ends in
    // ".png", else BMP.
    virtual bool SaveScreenshot(const std::filesystem::path& path, std::string* error) = 0;
};

// The module's one entry point; it returns null when `version` is not its own.
inline constexpr int kGameWindowVersion = 1;
inline constexpr const char* kGameWindowEntry = "ombrelux_create_window";
using CreateGameWindowFn = GameWindow* (*)(int version);

}  // namespace engine
