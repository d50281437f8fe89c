// A whole 210-second fight simulated headless: the computer on its decision
// engine against the random pilot, from the scene load to the end of the
// clock. Fighters get 30 times their health so the clock, not a knock-out,
// ends the fight. Reports frames of simulation per second, the median and
// 99th-percentile frame time, and heap allocations per frame after the first
// second of the fight. Goal: the median frame at >= 12,000 times real time
// (a frame is 1/60 s of game time), and timed_out = 1 (the clock ended it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "support/AllocCounter.h"
#include "tests/support/PilotFight.h"

namespace {

void BM_WholeFight210s(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        pilotfight::Options o;
        o.seed = 42;
        o.difficulty = static_cast<ModeNpc>(state.range(0));
        o.healthScale = 30;
        o.soakFighters = state.range(1) == 0;
        pilotfight::PilotFight fight(o);
        std::vector<double> frameMicros;
        frameMicros.reserve(14000);
        state.ResumeTiming();

        uint64_t allocsAfterFirstSecond = 0;
        int framesAfterFirstSecond = 0;
        bool clockStarted = false;
        double fightStart = 0;
        const auto begin = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 16000; ++frame) {
            const uint64_t allocs = bench::AllocationCount();
            const auto t0 = std::chrono::steady_clock::now();
            const bool going = fight.Step();
            const auto t1 = std::chrono::steady_clock::now();
            frameMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            const double now = engine::Time::timeAsDouble();
            if (!clockStarted && fight.ClockLeft() > 0) {
                clockStarted = true;
                fightStart = now;
            }
            if (clockStarted && now - fightStart > 1.0) {
                allocsAfterFirstSecond += bench::AllocationCount() - allocs;
                ++framesAfterFirstSecond;
            }
            if (!going || fight.TimedOut()) break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

        state.PauseTiming();
        std::vector<double> sorted = frameMicros;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](double q) { return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(q * (sorted.size() - 1))]; };
        state.counters["frames"] = static_cast<double>(frameMicros.size());
        state.counters["sim_frames_per_s"] = seconds > 0 ? frameMicros.size() / seconds : 0;
        state.counters["median_frame_us"] = at(0.5);
        state.counters["p99_frame_us"] = at(0.99);
        state.counters["allocs_per_frame"] =
            framesAfterFirstSecond ? static_cast<double>(allocsAfterFirstSecond) / framesAfterFirstSecond : 0;
        state.counters["timed_out"] = fight.TimedOut() ? 1 : 0;
        state.counters["times_real_time"] = seconds > 0 ? frameMicros.size() / 60.0 / seconds : 0;
        state.counters["median_times_real_time"] = at(0.5) > 0 ? 1e6 / 60.0 / at(0.5) : 0;
        state.SetLabel("goal: median_times_real_time >= 12000, timed_out = 1");
        state.ResumeTiming();
    }
}
// One fight per difficulty (0 Easy .. 4 Training), with the stand-in fighters
// (second argument 0) and with the authored fighter templates (1).
BENCHMARK(BM_WholeFight210s)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
