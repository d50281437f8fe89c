// Frame cost of a real fight (the authored fighters, the computer on its
// decision engine against the random pilot) with N extra skill objects live
// at once: small shots and special-move projectiles of both sides, fired
// across the arena and fired again as soon as one ends (outside the timed
// part). Reports the median and 99th-percentile frame and the median cost per
// live object over the fight with none. Goal: p99 <= 50 us at N = 300, and a
// cost per object that stays flat as N grows (linear frame cost).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/skills/ShootController.h"
#include "game/fight/skills/SkillShoot.h"
#include "tests/support/PilotFight.h"

namespace {

struct Live {
    engine::GameObject* go = nullptr;
    bool player = false;
};

// Fires `o` from a random point of the arena in a random direction, slowly,
// at the other side's fighters, with no damage.
void Fire(Live& o, uint64_t& rng) {
    auto next = [&rng] {
        rng = rng * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(rng >> 40) / static_cast<float>(1u << 24);
    };
    const engine::Vector3 from{-9 + 18 * next(), 0.5f + 4 * next(), 0};
    const float angle = 6.2831853f * next();
    const engine::Vector3 dir{std::cos(angle), std::sin(angle), 0};
    o.go->transform().SetPosition(from);
    o.go->SetActive(true);
    const std::string& target = o.player ? ObjTag::Enemy : ObjTag::Player;
    if (auto* shot = o.go->GetComponent<ShootController>()) {
        shot->speed = 3;
        shot->Shoot(dir, 0, target);
    } else if (auto* projectile = o.go->GetComponent<SkillShoot>()) {
        projectile->Shoot(dir, 0, target, true);
    }
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * (v.size() - 1))];
}

// Median and p99 of the frames of one fight with `count` extra live objects.
std::pair<double, double> FightFrames(int count) {
    pilotfight::Options o;
    o.seed = 11;
    o.difficulty = ModeNpc::Hard;
    o.healthScale = 1000;
    o.soakFighters = false;
    pilotfight::PilotFight fight(o);
    // Settle until the clock runs (intro, banners).
    for (int i = 0; i < 2000 && fight.ClockLeft() <= 0; ++i) fight.Step();
    std::vector<Live> live;
    const std::string keys[] = {ObjTag::ShootKiBlast, "GokiAnotherSkill"};
    for (int i = 0; i < count; ++i) {
        Live l;
        l.go = engine::Templates::Instantiate(EffectTemplates::Prefix + keys[i % 2]);
        l.player = (i / 2) % 2 == 0;
        if (!l.go) continue;
        engine::DontDestroyOnLoad(l.go);
        live.push_back(l);
    }
    uint64_t rng = 99;
    for (Live& l : live) Fire(l, rng);
    std::vector<double> frames;
    frames.reserve(1800);
    const int length = std::getenv("BENCH_FRAMES") ? std::atoi(std::getenv("BENCH_FRAMES")) : 1800;
    for (int frame = 0; frame < length; ++frame) {  // 30 seconds of fight unless told
        const auto t0 = std::chrono::steady_clock::now();
        const bool going = fight.Step();
        const auto t1 = std::chrono::steady_clock::now();
        if (frame >= 60) frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        if (!going) break;
        for (Live& l : live)
            if (!l.go->activeSelf()) Fire(l, rng);
    }
    if (const char* dump = std::getenv("BENCH_FRAME_DUMP")) {
        if (FILE* f = std::fopen(dump, "w")) {
            for (double us : frames) std::fprintf(f, "%.2f\n", us);
            std::fclose(f);
        }
    }
    return {Quantile(frames, 0.5), Quantile(frames, 0.99)};
}

void BM_FightWithLiveObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const auto [baseMedian, baseP99] = FightFrames(0);
        state.ResumeTiming();
        const auto [median, p99] = FightFrames(count);
        state.counters["median_frame_us"] = median;
        state.counters["p99_frame_us"] = p99;
        state.counters["us_per_object"] = count ? (median - baseMedian) / count : 0;
        (void)baseP99;
    }
    state.SetLabel("goal: p99 <= 50 us at 300 objects; us_per_object flat");
}
BENCHMARK(BM_FightWithLiveObjects)->Arg(30)->Arg(100)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
