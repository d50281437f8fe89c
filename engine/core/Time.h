#pragma once
// Clocks of the current runtime. Scaled time stands still at time scale 0;
// unscaled (real) time does not. During a fixed step deltaTime() is the fixed step.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // real seconds since start
    double fixedTime = 0;          // scaled time of the last fixed step
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedTimeStep = false;
    double fixedAccumulator = 0;
};

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    // Prefer the game's time-scale owner over writing this directly.
    static void SetTimeScale(float s);
    static int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedTimeStep();
};

}  // namespace engine
