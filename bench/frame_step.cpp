// Cost of one frame of the runtime: 1,000 active objects with Update and
// 100 running sequences.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/AllocCounter.h"

namespace {

// Measures a whole runtime step over 1,000 objects that each turn a little per frame, where every
// tenth object also runs an endless coroutine. The objects are built and stepped 60 times before
// the allocation count is taken, so the counter covers the measured frames.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override {
        angle += 90.0f * engine::Time::deltaTime();
        transform().SetLocalEulerAngles({0, 0, angle});
    }
};

struct Pulse : engine::Component {
    int ticks = 0;
    engine::Routine Run() {
        // The loop has no exit, so these coroutines don't finish by themselves during the run.
        // Each round waits twice: for the 0.05 seconds, then for the next frame.
        for (;;) {
            co_await engine::WaitSeconds(0.05f);
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    void Start() override { StartCoroutine(Run()); }
};

void BM_FrameStep(benchmark::State& state) {
    engine::Runtime rt;
    for (int i = 0; i < 1000; ++i) {
        auto* go = engine::GameObject::Create("obj");
        go->AddComponent<Spinner>();
        if (i % 10 == 0) go->AddComponent<Pulse>();
    }
    for (int i = 0; i < 60; ++i) rt.Step(1.0f / 60.0f);  // settle: starts, first sequences
    uint64_t allocBefore = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        rt.Step(1.0f / 60.0f);
        ++frames;
    }
    uint64_t allocs = bench::AllocationCount() - allocBefore;
    // Guards the division for a run in which the loop made no pass.
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    state.counters["sequences"] = static_cast<double>(rt.RunningRoutineCount());
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
