#pragma once
// The program's run once the options are parsed: the windowed game, or a
// headless run of fixed-length frames. `afterFrame`, when set, is called
// after every frame (benchmarks watch the real loop through it).
#include <functional>

#include "Options.h"

namespace engine {
class Runtime;
}

using FrameObserver = std::function<void(engine::Runtime&)>;

// Returns the process exit code.
int RunProgram(const Options& opt, const FrameObserver& afterFrame = {});
