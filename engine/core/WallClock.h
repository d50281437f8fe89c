#pragma once
// The program's one source of the current calendar time, for everything that
// asks the time of day (daily rewards, notification schedules, saved-game
// stamps). Runs that must repeat fix it (the program's --now); the fight
// itself runs on frame time (Time) and never reads this clock.
#include <chrono>
#include <optional>

namespace engine {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // The fixed time when one is set, else the system clock.
    static TimePoint Now();
    // Nothing goes back to the system clock.
    static void Fix(std::optional<TimePoint> at);
};

}  // namespace engine
