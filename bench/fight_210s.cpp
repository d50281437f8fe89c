// A whole 210-second fight simulated headless, from the scene load to the end
// of the clock: a versus fight, the computer on its decision engine against
// the random pilot on the player's side, with the program's per-frame work
// (the local services updated each frame, the interface's pointer hand-off,
// the fight's interface; the trace off, as in a normal run). Fighters get 30
// times their health so the clock, not a knock-out, ends the fight; both
// sides land hits all through it (player_hits, npc_hits). The clock runs on
// scaled time, so slow-motion moments (knock-backs, special moves) make the
// fight take more than 12,600 frames.
//
// Reports frames of simulation per second, the median and 99th-percentile
// frame time, and heap allocations per frame after the first second of the
// fight. Goal: the median frame at >= 12,000 times real time (a frame is
// 1/60 s of game time), and timed_out = 1 (the clock ended it) in every row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/AllocCounter.h"
#include "tests/support/PilotFight.h"

namespace {

// Frames a fight may take before the benchmark gives up on the clock: three
// times 210 s of frames, far more than the slow-motion moments add.
constexpr int kFrameCap = 3 * 210 * 60;

const char* DifficultyName(int d) {
    static const char* names[] = {"Easy", "Medium", "Hard", "Expert", "Training"};
    return d >= 0 && d < 5 ? names[d] : "?";
}

void BM_WholeFight210s(benchmark::State& state) {
    const int difficulty = static_cast<int>(state.range(0));
    const bool authored = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        pilotfight::Options o;
        o.seed = 42;
        o.difficulty = static_cast<ModeNpc>(difficulty);
        o.healthScale = 30;
        o.soakFighters = !authored;
        o.programHooks = true;
        pilotfight::PilotFight fight(o);
        std::vector<double> frameMicros;
        frameMicros.reserve(kFrameCap);
        state.ResumeTiming();

        uint64_t allocsAfterFirstSecond = 0;
        int framesAfterFirstSecond = 0;
        bool clockStarted = false;
        double fightStart = 0;
        int playerHits = 0, npcHits = 0;
        float playerHealth = -1, npcHealth = -1;
        const auto begin = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrameCap; ++frame) {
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
            // A drop in a fighter's health is a hit by the other side.
            if (const PlayerController* p = PlayerController::THIS.Get()) {
                if (p->currentHealth < playerHealth) ++npcHits;
                playerHealth = p->currentHealth;
            }
            if (const NPCController* n = NPCController::THIS.Get()) {
                if (n->currentHealth < npcHealth) ++playerHits;
                npcHealth = n->currentHealth;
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
        state.counters["player_hits"] = playerHits;
        state.counters["npc_hits"] = npcHits;
        state.counters["times_real_time"] = seconds > 0 ? frameMicros.size() / 60.0 / seconds : 0;
        state.counters["median_times_real_time"] = at(0.5) > 0 ? 1e6 / 60.0 / at(0.5) : 0;
        state.SetLabel(std::string("versus 15 v 23, computer ") + DifficultyName(difficulty) +
                       (authored ? ", authored fighters" : ", stand-in fighters") +
                       "; goal: median_times_real_time >= 12000, timed_out = 1");
        if (!fight.problem().empty()) state.SkipWithError(fight.problem().c_str());
        state.ResumeTiming();
    }
}
// One fight per computer difficulty (0 Easy .. 4 Training), with the
// stand-in fighters of the soak tests (second argument 0: one shot, one beam,
// one projectile each) and with the authored fighter templates (1).
BENCHMARK(BM_WholeFight210s)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {0, 1}})
    ->ArgNames({"difficulty", "authored"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
