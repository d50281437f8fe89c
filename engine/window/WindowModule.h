#pragma once
// Loads the window front end module (ombrelux_window.so) on demand. It is
// looked for next to the program (the build tree) and in
// ../lib/ombrelux/ beside the program's folder (an install prefix); never
// from a path the environment gives.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/GameWindow.h"

namespace engine {

class WindowModule {
public:
    static constexpr const char* kFileName = "ombrelux_window.so";

    WindowModule() = default;
    ~WindowModule();
    WindowModule(const WindowModule&) = delete;
    WindowModule& operator=(const WindowModule&) = delete;

    // Loads the module and makes a window (not yet open); null with the reason when it cannot.
    // The window must be destroyed before this module.
    std::unique_ptr<GameWindow> Create(std::string& error);

    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& programFolder);

private:
    void* handle_ = nullptr;
};

}  // namespace engine
