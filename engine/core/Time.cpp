/*
 * Reads and sets the clocks in the current runtime's TimeState, keeping no state of its own.
 * During a fixed step time() and deltaTime() switch to the fixed clock, so code that runs in both
 * kinds of step needs no test.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine {

static TimeState& T() { return Runtime::Current().time(); }

// One lookup of the current runtime per call (these run many times a frame).
float Time::time() {
    const TimeState& t = T();
    return static_cast<float>(t.inFixedTimeStep ? t.fixedTime : t.time);
}
// Keeps the precision that time() loses: after 262144 seconds, about three days, neighbouring
// floats are 0.03125 apart.
double Time::timeAsDouble() {
    const TimeState& t = T();
    return t.inFixedTimeStep ? t.fixedTime : t.time;
}
float Time::deltaTime() {
    const TimeState& t = T();
    return t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float s) {
    // Clamped before the comparison, so -1 at scale 0 counts as no change and is not traced.
    if (s < 0) s = 0;
    if (T().timeScale == s) return;
    T().timeScale = s;
    ENGINE_TRACE("time_scale", {"scale", s});
}
int64_t Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

}  // namespace engine
