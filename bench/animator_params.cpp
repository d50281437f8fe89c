// One frame of two fighter animators on the real fighter controller, with the
// four parameters a fighter sets every frame (steering and ground), set by name
// (argument 0) or by id (argument 1). Any-state transitions read none of them.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/AllocCounter.h"

namespace {

// Both variants drive two animators that share one loaded controller, and differ only in the key
// passed to the setters. The ids are resolved before the timed loop, so the id variant does no
// lookup by ParameterId while being measured. Positions in this array are the link between the
// two: entry i here matches ids[a][i], and both branches use the same position for the same
// parameter.
constexpr std::array<std::string_view, 4> kNames = {"Horizontal", "Verticle", "MoveForward", "IdleGround"};

void BM_AnimatorParameters(benchmark::State& state) {
    const bool byId = state.range(0) != 0;
    // A failed load reports its error and returns before the runtime is created.
    auto loaded = engine::AnimatorController::LoadFile(engine::AssetFolder::PathOf("animation/PlayerFighter.controller.json"));
    if (!loaded) {
        state.SkipWithError(loaded.Error().c_str());
        return;
    }
    std::shared_ptr<const engine::AnimatorController> controller = loaded.Value();
    engine::Runtime rt;
    engine::Log::SetQuiet(true);  // the states' clips live in the fighters' clip sets
    std::array<engine::Animator*, 2> animators{};
    std::array<std::array<engine::AnimatorParameterId, kNames.size()>, 2> ids{};
    for (size_t a = 0; a < animators.size(); ++a) {
        animators[a] = engine::GameObject::Create("fighter")->AddComponent<engine::Animator>();
        animators[a]->SetController(controller);
        // Ids are kept per animator, each filled from its own ParameterId call.
        for (size_t i = 0; i < kNames.size(); ++i) ids[a][i] = animators[a]->ParameterId(kNames[i]);
    }
    engine::Log::SetQuiet(false);
    // Runs one second of game time first, so allocations made in these frames stay out of
    // allocs_per_frame.
    for (int i = 0; i < 60; ++i) rt.Step(1.0f / 60.0f);

    const uint64_t allocBefore = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        // Steps through 0, 0.1 up to 0.6 and starts again, so the parameter values keep changing.
        // Frame 7 gives exactly 0 and sets the last bool to true; frame 8 gives 0.1 and sets it to
        // false.
        const float h = static_cast<float>(frames % 7) * 0.1f;
        for (size_t a = 0; a < animators.size(); ++a) {
            engine::Animator& an = *animators[a];
            if (byId) {
                an.SetFloat(ids[a][0], h);
                an.SetFloat(ids[a][1], 0);
                an.SetBool(ids[a][2], true);
                an.SetBool(ids[a][3], h == 0);
            } else {
                an.SetFloat(kNames[0], h);
                an.SetFloat(kNames[1], 0);
                an.SetBool(kNames[2], true);
                an.SetBool(kNames[3], h == 0);
            }
        }
        rt.Step(1.0f / 60.0f);
        ++frames;
    }
    const uint64_t allocs = bench::AllocationCount() - allocBefore;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_AnimatorParameters)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
