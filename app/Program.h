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

// Returns the process exit code. `processEnds`: the caller ends the process
// right after (main does), so a headless run's teardown may leave its memory
// to the process's end (Runtime::LeaveMemoryAtTeardown); builds with a
// sanitizer free everything all the same, so their leak check still sees what
// a run lost.
int RunProgram(const Options& opt, const FrameObserver& afterFrame = {}, bool processEnds = false);

// True in a build with the address sanitizer (its leak check runs at exit).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
