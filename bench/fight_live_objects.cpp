// Frame cost of a real fight (the authored fighters, the computer on its
// decision engine against the random pilot) with N extra skill objects live
// at once, of both sides and of every kind a fight fires: shots, projectiles
// (one-hit and multi-hit), beams, particle bursts and effects (see kMix). Each is fired
// from a random point of the arena in a random direction, slowly, with no
// damage; one that ends (a hit, an opposing object, "Ground", its own time)
// or leaves the arena is fired again at once, outside the timed part, so N
// stay live. All N are fired on the first frame: that burst of spawns and
// the dense collisions after it are part of the fight and count.
//
// Each N runs three fights of different seeds (BENCH_FRAMES frames each,
// 1800 unless told) and reports over all their frames: the median and the
// 99th-percentile frame, how many of the frames at or above the p99 fall in
// a fight's first second (the spawn burst), and the median cost over the
// same fights with none, per live object and per candidate pair (in a fixed
// arena the pairs, and the hits that end objects, grow with the square of
// the objects). BENCH_FRAME_DUMP=FILE writes every
// frame time of the last N run, one a line, fight after fight;
// BENCH_STATE_DUMP=FILE writes, for every frame of every run, the physics
// figures and where the live objects are (speed work must leave it as it was).
// Goal: p99 <= 50 us at N = 300, and a cost per candidate pair that stays
// flat from 30 to 1000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/skills/ParticleBurstSkill.h"
#include "game/fight/skills/ShootController.h"
#include "game/fight/skills/SkillKame.h"
#include "game/fight/skills/SkillShoot.h"
#include "tests/support/PilotFight.h"

namespace {

// The mix, by template key, in the share a fight's objects come in: shots
// most, then projectiles (one-hit and multi-hit) and hit effects. Beams and
// bursts are special moves, fired from pools of three per fighter: a fight
// has at most three of each per side live, so they stay at that (or a tenth
// of N, fewer).
const char* const kMix[] = {"ShootKiBlast",     "ShootSkillShuriken",    "ShootKiBlast",
                            "GokiAnotherSkill", "Andread18AnotherSkill", "HitEffectKiBlast"};
const char* const kBeam = "GokiUltimate";
const char* const kBurst = "GogettoUltimate";
constexpr int kSpecialPerSide = 3;
constexpr float kSpeed = 3;  // slow, so objects stay live and the arena stays full
// Where objects fly; one that leaves it is fired again.
constexpr float kArenaX = 11, kArenaBottom = -1, kArenaTop = 7;

struct Live {
    engine::GameObject* go = nullptr;
    bool player = false;
};

struct Rng {
    uint64_t state;
    float Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state >> 40) / static_cast<float>(1u << 24);
    }
};

// Fires `o` from a random point of the arena in a random direction at the
// other side, as the fighters' moves fire it, with no damage.
void Fire(Live& o, Rng& rng) {
    const engine::Vector3 from{-9 + 18 * rng.Next(), 0.5f + 4 * rng.Next(), 0};
    const float angle = 6.2831853f * rng.Next();
    const engine::Vector3 dir{std::cos(angle), std::sin(angle), 0};
    o.go->transform().SetPosition(from);
    o.go->SetActive(true);
    const std::string& target = o.player ? ObjTag::Enemy : ObjTag::Player;
    if (auto* shot = o.go->GetComponent<ShootController>()) {
        shot->speed = kSpeed;
        shot->Shoot(dir, 0, target);
    } else if (auto* projectile = o.go->GetComponent<SkillShoot>()) {
        projectile->speed = kSpeed;
        projectile->Shoot(dir, 0, target, true);
    } else if (auto* beam = o.go->GetComponent<SkillKame>()) {
        beam->Shoot(dir, 0, target);
    } else if (auto* burst = o.go->GetComponent<ParticleBurstSkill>()) {
        const int layers = FightLayers::Mask(o.player ? FightLayers::Enemy : FightLayers::Player) |
                           FightLayers::Mask(FightLayers::Shoot);
        BaseController* opponent = o.player ? static_cast<BaseController*>(NPCController::THIS.Get())
                                            : static_cast<BaseController*>(PlayerController::THIS.Get());
        burst->Shoot(dir, 0, layers, opponent);
    }
    // An effect only shows and ends on its own time.
}

// Whether `o` has ended (or flown off) and must be fired again.
bool Ended(const Live& o) {
    if (!o.go->activeSelf()) return true;
    const engine::Vector3 p = o.go->transform().position();
    if (std::fabs(p.x) > kArenaX || p.y < kArenaBottom || p.y > kArenaTop) return true;
    // A burst stays on after its particles are gone; the fighter's move hides it then.
    if (o.go->GetComponent<ParticleBurstSkill>()) {
        const auto* ps = o.go->GetComponent<engine::ParticleSystem>();
        return ps && ps->isStopped() && ps->particleCount() == 0;
    }
    return false;
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

int FramesPerFight() {
    const char* frames = std::getenv("BENCH_FRAMES");
    return frames ? std::max(1, std::atoi(frames)) : 1800;  // 30 seconds of fight unless told
}

// Frame times of one fight with `count` extra live objects; `early` gets,
// for each frame, whether it is in the fight's first second.
struct Counts {
    double candidates = 0, touching = 0, events = 0, queryBuilds = 0;
    double refired = 0;  // objects that ended and were fired again
};

// The frame's physics figures and the live objects' places, one line.
void DumpState(FILE* file, const engine::PhysicsWorld::Stats& stats, const std::vector<Live>& live) {
    std::fprintf(file, "%d %d %d %d", stats.candidatePairs, stats.testedPairs, stats.touchingPairs, stats.events);
    for (const Live& l : live) {
        const engine::Vector3 p = l.go->transform().position();
        std::fprintf(file, " %d:%.9g,%.9g", l.go->activeSelf() ? 1 : 0, p.x, p.y);
    }
    std::fputc('\n', file);
}

void FightFrames(int count, uint64_t seed, std::vector<double>& frames, std::vector<bool>& early, Counts& counts) {
    static FILE* const stateDump = [] {
        const char* path = std::getenv("BENCH_STATE_DUMP");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    pilotfight::Options o;
    o.seed = seed;
    o.difficulty = ModeNpc::Hard;
    o.healthScale = 1000;
    o.soakFighters = false;
    pilotfight::PilotFight fight(o);
    // Settle until the clock runs (intro, banners).
    for (int i = 0; i < 2000 && fight.ClockLeft() <= 0; ++i) fight.Step();
    std::vector<Live> live;
    const int specials = std::min(2 * kSpecialPerSide, count / 10);
    for (int i = 0; i < count; ++i) {
        Live l;
        const int rest = i - 2 * specials;
        const char* key = i < specials ? kBeam : rest < 0 ? kBurst : kMix[static_cast<size_t>(rest) % std::size(kMix)];
        l.go = engine::Templates::Instantiate(EffectTemplates::Prefix + std::string(key));
        l.player = (i < 2 * specials ? i : rest / 2) % 2 == 0;
        if (!l.go) continue;
        engine::DontDestroyOnLoad(l.go);
        l.go->SetActive(false);
        live.push_back(l);
    }
    Rng rng{seed * 9 + 99};
    for (Live& l : live) Fire(l, rng);
    const int length = FramesPerFight();
    for (int frame = 0; frame < length; ++frame) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool going = fight.Step();
        const auto t1 = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        early.push_back(frame < 60);
        const auto& stats = fight.runtime().Get<engine::PhysicsWorld>().stats();
        counts.candidates += stats.candidatePairs;
        counts.touching += stats.touchingPairs;
        counts.events += stats.events;
        counts.queryBuilds += stats.queryBuilds;
        if (stateDump) DumpState(stateDump, stats, live);
        if (!going) break;
        for (Live& l : live)
            if (Ended(l)) {
                ++counts.refired;
                l.go->SetActive(false);
                Fire(l, rng);
            }
    }
}

struct Figures {
    double median = 0, p99 = 0;
    int frames = 0, p99Frames = 0, p99Early = 0;
    Counts perFrame;  // physics figures of the last step of a frame, on average
};

Figures Fights(int count) {
    std::vector<double> frames;
    std::vector<bool> early;
    Counts counts;
    for (uint64_t seed : {11, 12, 13}) FightFrames(count, seed, frames, early, counts);
    Figures f;
    const double n = static_cast<double>(std::max<size_t>(frames.size(), 1));
    f.perFrame = {counts.candidates / n, counts.touching / n, counts.events / n, counts.queryBuilds / n,
                  counts.refired / n};
    f.median = Quantile(frames, 0.5);
    f.p99 = Quantile(frames, 0.99);
    f.frames = static_cast<int>(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i] >= f.p99) {
            ++f.p99Frames;
            f.p99Early += early[i];
        }
    if (const char* dump = std::getenv("BENCH_FRAME_DUMP"); dump && count > 0) {
        if (FILE* file = std::fopen(dump, "w")) {
            for (double us : frames) std::fprintf(file, "%.2f\n", us);
            std::fclose(file);
        }
    }
    return f;
}

void BM_FightWithLiveObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const Figures base = Fights(0);
        state.ResumeTiming();
        const Figures f = Fights(count);
        state.counters["median_frame_us"] = f.median;
        state.counters["p99_frame_us"] = f.p99;
        state.counters["us_per_object"] = count ? (f.median - base.median) / count : 0;
        state.counters["us_per_candidate_pair"] =
            f.perFrame.candidates > 0 ? (f.median - base.median) / f.perFrame.candidates : 0;
        state.counters["frames"] = f.frames;
        // Of the frames at or above the p99, those in a fight's first second.
        state.counters["p99_frames"] = f.p99Frames;
        state.counters["p99_in_first_s"] = f.p99Early;
        state.counters["candidate_pairs"] = f.perFrame.candidates;
        state.counters["touching_pairs"] = f.perFrame.touching;
        state.counters["events"] = f.perFrame.events;
        state.counters["query_builds"] = f.perFrame.queryBuilds;
        // How many of the N end (a hit, an opposing object, the ground) and are fired again a frame.
        state.counters["refired_per_frame"] = f.perFrame.refired;
    }
    state.SetLabel("goal: p99 <= 50 us at 300 objects; us_per_candidate_pair flat from 30 to 1000");
}
BENCHMARK(BM_FightWithLiveObjects)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
