// Heap allocations per frame of the whole program, in its own loop (input,
// pilot and services hooks included): the home scene, a fight, and the result
// screen after it. Counted with malloc as well as operator new, from one
// second after each scene has loaded. Goal: 0 in every scene.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "Program.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/fight/manager/HeadlessFight.h"
#include "support/AllocCounter.h"

namespace {

struct SceneCount {
    uint64_t allocations = 0;
    int64_t frames = 0;
    uint64_t worstFrame = 0;
};

std::filesystem::path DataDir() {
    return std::filesystem::temp_directory_path() / ("ombrelux_bench_program_" + std::to_string(::getpid()));
}

// What the player sees: the fight's result screen is shown over its scene.
std::string ScreenOf(engine::Runtime& rt) {
    const engine::Scene* active = rt.scenes().GetActiveScene();
    std::string name = active ? active->name() : "none";
    if (HeadlessFight::Started() && HeadlessFight::FightOver()) name += "Result";
    return name;
}

// Runs the program with `args` in the data folder and counts per screen.
std::map<std::string, SceneCount> Watch(std::vector<std::string> args) {
    const auto dir = DataDir();
    args.insert(args.end(), {"--headless", "--data-dir", dir.string()});
    Options opt;
    std::string error;
    if (!ParseOptions(args, opt, error)) return {};
    std::map<std::string, SceneCount> counts;
    std::string scene;
    int64_t sceneFrames = 0;
    uint64_t before = bench::AllocationCount();
    // BENCH_ALLOC_BACKTRACES=1 prints where each allocation comes from, and after
    // the stacks of a frame whether the frame was counted.
    const bool backtraces = std::getenv("BENCH_ALLOC_BACKTRACES") != nullptr;
    RunProgram(opt, [&](engine::Runtime& rt) {
        const uint64_t now = bench::AllocationCount();
        bench::PrintAllocationBacktraces(false);
        std::string name = ScreenOf(rt);
        if (name != scene) {
            scene = name;
            sceneFrames = 0;
        }
        const bool counted = ++sceneFrames > 60;  // past the scene's first second
        if (counted) {
            SceneCount& c = counts[scene];
            c.allocations += now - before;
            c.worstFrame = std::max(c.worstFrame, now - before);
            ++c.frames;
        }
        // The stacks printed above belong to this frame: say whether it counted.
        if (backtraces && now != before)
            std::fprintf(stderr, "-- end of frame %lld: %s\n", static_cast<long long>(rt.frameCount()),
                         counted ? scene.c_str() : "not counted");
        before = bench::AllocationCount();
        bench::PrintAllocationBacktraces(backtraces && sceneFrames >= 60);
    });
    return counts;
}

void Report(benchmark::State& state, const std::map<std::string, SceneCount>& counts) {
    for (const auto& [scene, c] : counts) {
        state.counters[scene + "_allocs_per_frame"] = c.frames ? static_cast<double>(c.allocations) / c.frames : 0;
        state.counters[scene + "_worst_frame"] = static_cast<double>(c.worstFrame);
    }
    state.SetLabel("goal: 0 allocations per frame in every scene");
}

// A versus fight on the random pilot, then 15 seconds of its result screen;
// then, in the same data folder (tutorial done), 20 seconds at home.
void BM_ProgramAllocations(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    std::filesystem::remove_all(DataDir());
    for (auto _ : state) {
        Report(state, Watch({"--fight", "versus", "--player", "15", "--opponent", "23", "--difficulty", "2",
                             "--pilot", "random", "--seed", "7", "--seconds", "35"}));
        HeadlessFight::Reset();
        Report(state, Watch({"--seconds", "20"}));
    }
    std::filesystem::remove_all(DataDir());
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_ProgramAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
