// Counts heap allocations made while frames run once a fight-like scene has
// warmed up: the animation module and the physics step must make none.
#include <gtest/gtest.h>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSimulation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
// Counting is off except around the measured loops, so setup, warm-up and gtest's own allocations
// stay out of the total. Both atomics are constant-initialised and therefore usable by allocations
// made before main. Relaxed order is enough inside the allocator because only the sum matters.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

namespace {
// malloc(0) may return null, which the callers would take for exhaustion, so an empty request asks
// for one byte. Null is passed on rather than thrown, which lets the throwing and nothrow forms
// share this function.
void* Allocate(std::size_t size) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace

// Replaces the global operator for the whole test program, engine code included, and so has to
// stay outside any namespace.
void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// The new operators above take their memory from malloc, so every delete form here must end in
// free. The sized forms have no use for the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace engine;

namespace {
// Plays the state's skeleton clip on entry, as the fight's state behaviours do.
struct PlayClip : StateMachineBehaviour {
    std::string clip;
    bool loop;
    // Held until the state is entered again. A held entry is not handed out again, so each
    // behaviour can keep one out of reuse; the warm-up gives the number of entries time to settle.
    std::shared_ptr<TrackEntry> trackEntry;
    explicit PlayClip(const BehaviourFields& f) : clip(f.GetString("animationClip")), loop(f.GetBool("loop")) {}
    void OnStateEnter(Animator& a, const AnimatorStateInfo&) override {
        if (auto* s = a.GetComponent<SkeletonAnimation>()) {
            trackEntry = s->SetAnimation(0, clip, loop);
            if (trackEntry) trackEntry->timeScale = 1;
        }
    }
    void OnStateUpdate(Animator& a, const AnimatorStateInfo& info) override {
        // Hit1 plays a 0.3 s clip, so this clears Hit from about 0.15 s on, in addition to the
        // reset on entry.
        if (info.IsName("Hit1") && info.normalizedTime > 0.5f) a.SetInteger("Hit", 0);
    }
};

struct Fighter : Component {
    int strikes = 0;
    float lastArg = 0;
    int touches = 0;
    void Strike() { ++strikes; }
    void EnterSkill2(float t) { lastArg = t; }
    void OnParticleCollision(GameObject&) override { ++touches; }
    // Needs an Animator and a ParticleSystem on the same object. The test adds them after this
    // component but before the first step, so they are looked up here on each frame.
    void Update() override {
        // Input of a fight: a hit every 30 frames, combo presses in between.
        auto* a = GetComponent<Animator>();
        ++frame;
        if (frame % 30 == 0) a->SetInteger("Hit", 1);
        if (frame % 7 == 0) a->SetBool("CanCombo", true);
        // Cycles through 1, 2, 0. Only 2 exceeds the 1.5 threshold, so the graph keeps being
        // pushed between Idle and Move.
        a->SetFloat("Horizontal", static_cast<float>(frame % 3));
        // The comma operator puts both calls under the if, so the particles are restarted and
        // played on frames 45, 90 and so on.
        if (frame % 45 == 0) GetComponent<ParticleSystem>()->Simulate(0, true, true), GetComponent<ParticleSystem>()->Play();
    }
    int frame = 0;
};

struct EverywhereSource : ParticleCollisionSource {
    GameObject* target = nullptr;
    // Ignores position, radius and mask: every query hits the target, so collision work is certain
    // without a physics scene. It appends to the caller's list and builds none of its own.
    void OverlapCircle(Vector2, float, int, std::vector<GameObject*>& hits) override { hits.push_back(target); }
};

// The behaviour type, function names and clip names are plain strings that must match the
// registrations and the skeleton animations set up in the test. "Missing" is not registered there,
// so an event without a handler is exercised too. Hit1 can be entered from any state, itself
// included.
const char* kGraph = R"({
  "name": "alloc",
  "parameters": [{"name": "Hit", "type": "int"}, {"name": "CanCombo", "type": "bool"}, {"name": "Horizontal", "type": "float"}],
  "anyState": [{"to": "Hit1", "canTransitionToSelf": true, "conditions": [{"param": "Hit", "op": "Equals", "value": 1}]}],
  "clips": {
    "idle": {"length": 0.5, "loop": true, "events": [{"time": 0.1, "function": "Strike"}, {"time": 0.3, "function": "Missing"}]},
    "atk": {"length": 0.2, "events": [{"time": 0.05, "function": "EnterSkill2", "float": 0.4}, {"time": 0.1, "function": "Strike"}]},
    "hit": {"length": 0.3}
  },
  "states": [
    {"name": "Idle", "clip": "idle", "behaviours": [{"type": "AllocPlayClip", "fields": {"animationClip": "idle", "loop": true}}],
     "transitions": [{"to": "Attack", "conditions": [{"param": "CanCombo", "op": "True"}]},
                     {"to": "Move", "conditions": [{"param": "Horizontal", "op": "Greater", "value": 1.5}]}]},
    {"name": "Move", "clip": "idle", "behaviours": [{"type": "AllocPlayClip", "fields": {"animationClip": "run", "loop": true}}],
     "transitions": [{"to": "Idle", "conditions": [{"param": "Horizontal", "op": "Less", "value": 1.5}]}]},
    {"name": "Attack", "clip": "atk", "resetOnEntry": ["CanCombo"],
     "behaviours": [{"type": "AllocPlayClip", "fields": {"animationClip": "attack", "loop": false}}],
     "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Hit1", "clip": "hit", "resetOnEntry": ["Hit"],
     "behaviours": [{"type": "AllocPlayClip", "fields": {"animationClip": "hit", "loop": false}}],
     "transitions": [{"to": "Idle", "exitTime": 1}]}
  ]
})";
}  // namespace

TEST(SteadyStateAllocationTest, FramesOfAnimatorsSkeletonsAndParticlesAllocateNothing) {
    StateBehaviourRegistry::Register<PlayClip>("AllocPlayClip");
    AnimationEvents::Register<Fighter>("Strike", &Fighter::Strike);
    AnimationEvents::Register<Fighter>("EnterSkill2", &Fighter::EnterSkill2);

    Runtime rt;
    EverywhereSource source;
    rt.Get<ParticleSimulation>().SetCollisionSource(&source);
    auto controller = AnimatorController::FromJsonText(kGraph);
    ASSERT_TRUE(controller.Ok()) << controller.Error();
    auto skeleton = std::make_shared<SkeletonData>();
    for (const char* n : {"idle", "run", "attack", "hit"}) skeleton->AddAnimation(n, 0.25f);
    skeleton->AddEvent("run", SkeletonEvent{"step", 0.0f});

    GameObject* target = GameObject::Create("target");
    source.target = target;
    std::vector<Fighter*> fighters;
    int steps = 0;
    for (int i = 0; i < 2; ++i) {
        GameObject* g = GameObject::Create("fighter");
        fighters.push_back(g->AddComponent<Fighter>());
        auto* skel = g->AddComponent<SkeletonAnimation>();
        skel->SetSkeletonData(skeleton);
        skel->onEvent = [&steps](TrackEntry&, const SkeletonEvent&) { ++steps; };
        auto* ps = g->AddComponent<ParticleSystem>();
        // At 200 particles a second living 0.1 to 0.3 s, between 20 and 60 would be alive once
        // emission is steady.
        ps->rateOverTime = 200;
        ps->startLifetimeMin = 0.1f;
        ps->startLifetimeMax = 0.3f;
        ps->collisionEnabled = true;
        g->AddComponent<Animator>()->SetController(controller.Value());
        // The second fighter runs on unscaled time, so both kinds of clock are measured.
        if (i == 1) g->GetComponent<Animator>()->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    }
    // Every fifth frame is a long one of 0.05 s. The 600 steps cover 120 × 0.05 + 480 / 60 = 14 s,
    // enough for many hits, combos and particle restarts to bring the buffers to their working
    // size.
    for (int i = 0; i < 600; ++i) rt.Step(i % 5 == 0 ? 0.05f : 1.0f / 60.0f);  // warm up

    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 600; ++i) rt.Step(i % 5 == 0 ? 0.05f : 1.0f / 60.0f);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    // Zero allocations would also be the result if nothing had run, so these checks prove the
    // scene was busy. The value 0.4 can come only from the event in the "atk" clip, and touches is
    // counted on the fighter that owns the particles, although the source reports the target.
    EXPECT_GT(fighters[0]->strikes, 0);
    EXPECT_FLOAT_EQ(fighters[0]->lastArg, 0.4f);
    EXPECT_GT(fighters[1]->touches, 0);
    EXPECT_GT(steps, 0);
}

// The world's lists get their room when it is made: a crowd joining a few at
// a time, past the few boxes tested two by two, up to two hundred boxes and
// pairs, and leaving again, allocates nothing in the steps.
TEST(SteadyStateAllocationTest, StepsOfAPhysicsWorldWhoseBoxesAndPairsGrowAllocateNothing) {
    Runtime rt;
    constexpr int kShots = 200;
    std::vector<GameObject*> shots;
    for (int i = 0; i < kShots; ++i) {
        GameObject* go = GameObject::Create("shot");
        // Two rows of a hundred, 2.0 apart. Circles of radius 0.5 overlap at centres closer than
        // 1.0, so neighbours at 0.6 touch, while the next but one at 1.2 and the other row do not.
        go->transform().SetPosition({0.6f * static_cast<float>(i % 100), 2.0f * static_cast<float>(i / 100), 0});
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.5f);
        circle->SetIsTrigger(true);
        shots.push_back(go);
    }
    // Every shot has been on once in a step, as a pool's have, but the
    // world has stepped with a few at a time only.
    for (int i = 1; i < kShots; ++i) shots[static_cast<size_t>(i)]->SetActive(false);
    constexpr int kFew = 14;
    for (int first = 1; first < kShots; first += kFew) {
        // The last group starts at shot 197 and holds only three, so the end is cut to kShots.
        const int end = std::min(kShots, first + kFew);
        for (int i = first; i < end; ++i) shots[static_cast<size_t>(i)]->SetActive(true);
        rt.Step(0.02f);
        for (int i = first; i < end; ++i) shots[static_cast<size_t>(i)]->SetActive(false);
        rt.Step(0.02f);
    }

    g_allocations = 0;
    g_counting = true;
    for (int i = 1; i < kShots; ++i) {
        shots[static_cast<size_t>(i)]->SetActive(true);
        // The crowd grows by seven per step, the last time at shot 196. The step after the loop
        // takes in the remaining three.
        if (i % 7 == 0) rt.Step(0.02f);
    }
    rt.Step(0.02f);
    // Read while all the shots are still on, but compared only after counting has stopped, since a
    // failing check allocates its message.
    const int touching = rt.Get<PhysicsWorld>().stats().touchingPairs;
    // One shot leaves per step, so the lists are also measured while shrinking from two hundred to
    // none.
    for (GameObject* go : shots) {
        go->SetActive(false);
        rt.Step(0.02f);
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(touching, 2 * 99);  // neighbours in each row of a hundred
}
