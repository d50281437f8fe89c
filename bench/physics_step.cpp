// Cost of the 2D physics per fixed step in a busy fight: two fighter-like
// kinematic capsules and 200 trigger circles flying across the arena on the
// two skill layers (which pass through their own side), plus the ground.
// Counters: pairs in contact, callbacks and narrow-phase tests per step, and
// heap allocations per step (0 in steady state).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/AllocCounter.h"

namespace {

using namespace engine;

// Builds a repeatable arena of moving triggers and measures its steps, either as the physics world
// alone or as a full runtime frame. Arena owns the runtime, the list of bodies and the callback
// counter that the contact components write to through a pointer. Run turns back bodies at the
// edges before each step, then adds up the world's figures after it. Warm-up comes first, and the
// counters start from there.
constexpr float kStep = 0.02f;
constexpr float kHalfWidth = 10, kHalfHeight = 4;

// Counts the contact callbacks an object receives.
struct Hits : Component {
    // Points at the arena's counter, which all these components share, so the total is of
    // callbacks received and not of distinct pairs.
    int64_t* count;
    explicit Hits(int64_t* c) : count(c) {}
    void OnTriggerEnter2D(Collider2D&) override { ++*count; }
    void OnTriggerStay2D(Collider2D&) override { ++*count; }
    void OnTriggerExit2D(Collider2D&) override { ++*count; }
};

struct Arena {
    Runtime rt;
    std::vector<Rigidbody2D*> movers;
    int64_t callbacks = 0;
    uint32_t seed = 12345;

    // The seed wraps at 32 bits, and the fixed start value gives the same layout on each run.
    // Dropping the low 8 bits, the weakest of such a generator, leaves 24 bits, which a float
    // holds exactly. For Random(-8, 8), a shifted value of 2^23 gives -8 + 16 * 0.5 = 0.
    float Random(float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }

    explicit Arena(int shots) {
        Layers::Define(8, "SkillPlayer");
        Layers::Define(9, "SkillEnemy");
        Layers::Define(10, "Player");
        Layers::Define(11, "Enemy");
        // Only pairs within one skill layer are switched off; this setup leaves pairs between 8
        // and 9, and between skills and fighters, as they are.
        Physics2D::IgnoreLayerCollision(8, 8);
        Physics2D::IgnoreLayerCollision(9, 9);

        GameObject* ground = GameObject::Create("Ground");
        ground->SetTag("Ground");
        // The box is 1 high, so with its centre at -4.5 its top edge lies at -4, the arena's lower
        // bound. Its width of 24 reaches 2 past each side.
        ground->transform().SetPosition({0, -kHalfHeight - 0.5f, 0});
        ground->AddComponent<BoxCollider2D>()->SetSize({2 * kHalfWidth + 4, 1});

        for (int side = 0; side < 2; ++side) {
            GameObject* f = GameObject::Create(side ? "Enemy" : "Player");
            f->SetTag(side ? "Enemy" : "Player");
            f->SetLayer(side ? 11 : 10);
            f->transform().SetPosition({side ? 3.0f : -3.0f, 0, 0});
            auto* rb = f->AddComponent<Rigidbody2D>();
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            // The fighters rise at the same rate and close in from 3 and -3 at 2 units a second
            // each, so their centres meet after 1.5 seconds, or 75 steps.
            rb->SetVelocity({side ? -2.0f : 2.0f, 1.0f});
            auto* capsule = f->AddComponent<CapsuleCollider2D>();
            capsule->SetSize({0.3f, 1.7f});
            capsule->SetIsTrigger(true);
            f->AddComponent<Hits>(&callbacks);
            movers.push_back(rb);
        }
        for (int i = 0; i < shots; ++i) {
            GameObject* s = GameObject::Create(i % 2 ? "OfEnemy" : "OfPlayer");
            s->SetLayer(i % 2 ? 9 : 8);
            // Braced lists are evaluated left to right, so x is drawn before y. As the seed
            // restarts with each arena, the 20-shot layout equals the first 20 shots of the
            // 200-shot one.
            s->transform().SetPosition({Random(-kHalfWidth, kHalfWidth), Random(-kHalfHeight, kHalfHeight), 0});
            auto* rb = s->AddComponent<Rigidbody2D>();
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            rb->SetVelocity({Random(-8, 8), Random(-3, 3)});
            auto* circle = s->AddComponent<CircleCollider2D>();
            circle->SetRadius(0.3f);
            circle->SetIsTrigger(true);
            s->AddComponent<Hits>(&callbacks);
            movers.push_back(rb);
        }
    }

    // Keeps everything inside the arena (what the fight's bounds would do).
    void Bounce() {
        for (Rigidbody2D* rb : movers) {
            Vector2 p = rb->position(), v = rb->velocity();
            // Flips the velocity only when it points outward. A body at x = 10.1 with speed 2
            // turns to -2, and at 10.06 one step later it keeps that; without the sign test it
            // would flip again and stay stuck at the edge.
            if ((p.x > kHalfWidth && v.x > 0) || (p.x < -kHalfWidth && v.x < 0)) v.x = -v.x;
            if ((p.y > kHalfHeight && v.y > 0) || (p.y < -kHalfHeight && v.y < 0)) v.y = -v.y;
            rb->SetVelocity(v);
        }
    }
};

// WholeFrame picks what the timed loop steps. Warm-up uses full runtime frames in both cases.
template <bool WholeFrame>
void Run(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    PhysicsWorld& world = arena.rt.Get<PhysicsWorld>();
    for (int i = 0; i < 50; ++i) {  // reach steady state (buffers grown)
        arena.Bounce();
        arena.rt.Step(kStep);
    }
    int64_t touching = 0, events = 0, tested = 0, steps = 0;
    // Drops the callbacks of the warm-up, so the average covers the measured steps only.
    arena.callbacks = 0;
    uint64_t allocsBefore = bench::AllocationCount();
    for (auto _ : state) {
        arena.Bounce();
        if (WholeFrame)
            arena.rt.Step(kStep);
        else
            world.Step(kStep);
        touching += world.stats().touchingPairs;
        events += world.stats().events;
        tested += world.stats().testedPairs;
        ++steps;
    }
    auto allocs = static_cast<int64_t>(bench::AllocationCount() - allocsBefore);
    // Avoids dividing by zero when no step ran.
    double n = static_cast<double>(steps ? steps : 1);
    state.counters["contacts/step"] = static_cast<double>(touching) / n;
    state.counters["events/step"] = static_cast<double>(events) / n;
    state.counters["callbacks/step"] = static_cast<double>(arena.callbacks) / n;
    state.counters["tested/step"] = static_cast<double>(tested) / n;
    state.counters["allocs/step"] = static_cast<double>(allocs) / n;
    // A plain count from the last step, not an average: the arena creates 203 colliders for 200
    // shots, counting the ground and two fighters.
    state.counters["colliders"] = world.stats().colliders;
}

// The physics step alone (integration, broad and narrow phase, callbacks).
void BM_PhysicsFixedStep(benchmark::State& state) { Run<false>(state); }
// A whole runtime frame holding exactly one fixed step.
void BM_FrameWithOneFixedStep(benchmark::State& state) { Run<true>(state); }

BENCHMARK(BM_PhysicsFixedStep)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithOneFixedStep)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
