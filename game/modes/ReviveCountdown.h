#pragma once
// The revive offer's bar shared by the mode result screens: it fills over
// `seconds` of scaled time, one step per frame, and ends when `answered`
// becomes true, or calls `timedOut` once the time is past (a little over the
// seconds given). The routine runs on the screen that owns `answered`.
#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class Image;
}

engine::Routine ReviveCountdown(const bool& answered, engine::Image* bar, float seconds, std::function<void()> timedOut);
