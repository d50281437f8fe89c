#pragma once
// The frame-rate reading of the developer display: a smoothed frame time,
// deltaTime += (real frame time - deltaTime) * 0.1, shown as 1 / deltaTime.
// It starts from 0, so the first readings are high and settle within a few
// dozen frames.
namespace engine {

class FrameRateCounter {
public:
    void Add(float realFrameSeconds) { deltaTime += (realFrameSeconds - deltaTime) * 0.1f; }
    // 0 until a frame was added.
    float FramesPerSecond() const { return deltaTime > 0 ? 1.0f / deltaTime : 0.0f; }
    float deltaTime = 0;
};

}  // namespace engine
