/*
 * Gives the current calendar time, or the one set through Fix, which is kept in a function-local
 * static.
 */
#include "engine/core/WallClock.h"

namespace engine {

namespace {
std::optional<WallClock::TimePoint>& Fixed() {
    static std::optional<WallClock::TimePoint> at;
    return at;
}
}  // namespace

WallClock::TimePoint WallClock::Now() { return Fixed() ? *Fixed() : std::chrono::system_clock::now(); }

void WallClock::Fix(std::optional<TimePoint> at) { Fixed() = at; }

}  // namespace engine
