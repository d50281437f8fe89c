#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/ParticleSimulation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// Colliders as circles; answers overlaps the way the physics world will.
struct StubCollisionSource : ParticleCollisionSource {
    struct Shape {
        GameObject* object;
        Vector2 center;
        float radius;
    };
    std::vector<Shape> shapes;
    std::vector<int> masksAsked;
    void OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<GameObject*>& hits) override {
        masksAsked.push_back(layerMask);
        for (const auto& s : shapes) {
            if (!(layerMask & (1 << s.object->layer()))) continue;
            float r = radius + s.radius;
            if ((center - s.center).SqrMagnitude() <= r * r) hits.push_back(s.object);
        }
    }
};

// A particle's fields as bits (-0 and NaN told apart).
std::vector<uint32_t> Bits(const Particle& p) {
    const float f[] = {p.position.x, p.position.y, p.position.z, p.velocity.x, p.velocity.y,
                       p.velocity.z, p.remainingLifetime, p.startLifetime, p.startSize};
    std::vector<uint32_t> out(std::size(f));
    std::memcpy(out.data(), f, sizeof f);
    return out;
}

struct HitLog : Component {
    std::vector<std::string> got;
    void OnParticleCollision(GameObject& other) override { got.push_back(other.name()); }
};

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { rt.Get<ParticleSimulation>().SetCollisionSource(&source); }

    GameObject* Target(const char* name, int layer, Vector2 at, float radius) {
        GameObject* g = GameObject::Create(name);
        g->SetLayer(layer);
        g->AddComponent<HitLog>();
        source.shapes.push_back({g, at, radius});
        return g;
    }
    ParticleSystem* Burst(GameObject* g, int count, float speed) {
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->bursts = {{0.0f, count}};
        ps->startSpeedMin = ps->startSpeedMax = speed;
        ps->startLifetimeMin = ps->startLifetimeMax = 10;
        ps->looping = false;
        ps->duration = 1;
        ps->collisionEnabled = true;
        return ps;
    }
    // A steady subject and a one-particle still burst, each on a new object;
    // systems step in the order they were made: the subject's is made after
    // the emitter's when `subjectLater`.
    struct SubjectAndBurst {
        GameObject* subjectObject;
        GameObject* emitter;
        ParticleSystem* subject;
        ParticleSystem* burst;
    };
    SubjectAndBurst MakeSubjectAndBurst(bool subjectLater);

    Runtime rt;
    StubCollisionSource source;
};
}  // namespace

TEST_F(ParticleSystemTest, OneReportPerTouchedObjectPerFixedStepToBothSides) {
    GameObject* emitter = GameObject::Create("burst");
    auto* emitterLog = emitter->AddComponent<HitLog>();
    ParticleSystem* ps = Burst(emitter, 50, 0);
    ps->SetCollidesWith(1 << 9);
    GameObject* enemy = Target("enemy", 9, {0, 0}, 0.5f);
    GameObject* wall = Target("wall", 3, {0, 0}, 0.5f);  // not in the mask
    GameObject* far = Target("far", 9, {5, 0}, 0.5f);

    rt.Step(0.02f);  // one fixed step: 50 particles touch the enemy
    EXPECT_EQ(ps->particleCount(), 50);
    EXPECT_EQ(emitterLog->got, (std::vector<std::string>{"enemy"}));
    EXPECT_EQ(enemy->GetComponent<HitLog>()->got, (std::vector<std::string>{"burst"}));
    EXPECT_TRUE(wall->GetComponent<HitLog>()->got.empty());
    EXPECT_TRUE(far->GetComponent<HitLog>()->got.empty());
    EXPECT_EQ(source.masksAsked.front(), 1 << 9);

    rt.Step(0.06f);  // three fixed steps in one frame: three reports
    EXPECT_EQ(emitterLog->got.size(), 4u);
    EXPECT_EQ(enemy->GetComponent<HitLog>()->got.size(), 4u);
    rt.Step(0.01f);  // no fixed step this frame
    EXPECT_EQ(emitterLog->got.size(), 4u);

    Time::SetTimeScale(0);  // scaled systems stand still
    rt.Step(0.1f);
    EXPECT_EQ(emitterLog->got.size(), 4u);
}

TEST_F(ParticleSystemTest, KilledOnCollisionParticlesReportOnceAndMovingOnesReachFarTargets) {
    GameObject* emitter = GameObject::Create("burst");
    auto* log = emitter->AddComponent<HitLog>();
    ParticleSystem* ps = Burst(emitter, 10, 50);  // 1 unit per fixed step along +x
    ps->killOnCollision = true;
    Target("near", 0, {0, 0}, 0.2f);
    Target("far", 0, {3, 0}, 0.2f);
    rt.Step(0.02f);
    EXPECT_EQ(log->got, (std::vector<std::string>{"near"}));
    EXPECT_EQ(ps->particleCount(), 0);

    // Without killing, moving particles touch the far target on the step they reach it.
    log->got.clear();
    ps->killOnCollision = false;
    ps->Simulate(0, true, true);
    ps->Play();
    rt.Step(0.02f);  // at x = 0: near
    rt.Step(0.02f);  // x = 1
    rt.Step(0.02f);  // x = 2
    rt.Step(0.02f);  // x = 3: far
    EXPECT_EQ(log->got, (std::vector<std::string>{"near", "far"}));
    EXPECT_NEAR(ps->particles()[0].position.x, 3.0f, 1e-4f);
}

// Objects are reported in the order particles first touch them, each once
// however many touch it; with killing on, exactly the particles that touch
// something die, and the others stay in their order.
TEST_F(ParticleSystemTest, TouchedObjectsAreReportedInTheOrderFirstTouchedAndOnlyTouchingParticlesDie) {
    GameObject* a = Target("a", 0, {0, 0}, 0.45f);
    GameObject* b = Target("b", 0, {1, 0}, 0.45f);
    // b; nothing; a and b (a first in the source's answer); a; nothing.
    const Vector3 at[] = {{1, 0, 0}, {5, 5, 0}, {0.5f, 0, 0}, {0, 0, 0}, {-5, 2, 0}};
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill);
        GameObject* emitter = GameObject::Create("burst");
        auto* log = emitter->AddComponent<HitLog>();
        ParticleSystem* ps = Burst(emitter, 0, 0);
        ps->killOnCollision = kill;
        std::vector<Particle> in(std::size(at));
        for (size_t i = 0; i < in.size(); ++i) {
            in[i].position = at[i];
            in[i].remainingLifetime = 10;
        }
        ps->SetParticles(in);
        rt.Step(0.02f);  // one fixed step
        EXPECT_EQ(log->got, (std::vector<std::string>{"b", "a"}));
        for (GameObject* touched : {a, b}) {
            EXPECT_EQ(touched->GetComponent<HitLog>()->got, (std::vector<std::string>{"burst"}));
            touched->GetComponent<HitLog>()->got.clear();
        }
        std::vector<float> left;
        for (const Particle& p : ps->particles()) left.push_back(p.position.x);
        EXPECT_EQ(left, (kill ? std::vector<float>{5, -5} : std::vector<float>{1, 5, 0.5f, 0, -5}));
        emitter->SetActive(false);  // at once (a destroy waits for the frame end)
    }
}

TEST_F(ParticleSystemTest, RestartWithChildrenRepeatsTheSameParticles) {
    GameObject* root = GameObject::Create("effect");
    GameObject* child = GameObject::Create("sparks", &root->transform());
    for (GameObject* g : {root, child}) {
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->rateOverTime = 100;
        ps->startSpeedMin = 1;
        ps->startSpeedMax = 4;
        ps->startLifetimeMin = 0.2f;
        ps->startLifetimeMax = 0.6f;
        ps->spreadAngle = 90;
        ps->randomSeed = g == root ? 7u : 8u;
    }
    auto* parent = root->GetComponent<ParticleSystem>();
    auto* sub = child->GetComponent<ParticleSystem>();
    auto run = [&] {
        for (int i = 0; i < 15; ++i) rt.Step(0.02f);
        return std::make_pair(parent->particles(), sub->particles());
    };
    parent->Simulate(0, true, true);
    parent->Play();
    auto first = run();
    ASSERT_FALSE(first.first.empty());
    ASSERT_FALSE(first.second.empty());
    EXPECT_NE(first.first[0].velocity, first.second[0].velocity);  // different seeds

    parent->Simulate(0, true, true);  // time 0, cleared, paused
    EXPECT_TRUE(sub->isPaused());
    EXPECT_EQ(sub->particleCount(), 0);
    parent->Play();
    auto second = run();
    ASSERT_EQ(first.first.size(), second.first.size());
    ASSERT_EQ(first.second.size(), second.second.size());
    for (size_t i = 0; i < first.first.size(); ++i) {
        EXPECT_EQ(first.first[i].position, second.first[i].position);
        EXPECT_EQ(first.first[i].remainingLifetime, second.first[i].remainingLifetime);
    }
    for (size_t i = 0; i < first.second.size(); ++i) EXPECT_EQ(first.second[i].velocity, second.second[i].velocity);

    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(sub->isPlaying());
    EXPECT_EQ(sub->particleCount(), 0);
}

// A restarted system emits what a new system with its settings emits, bit
// for bit, whatever it emitted before: the same runs again, runs longer than
// a system keeps the draws of, runs that follow on, settings changed (-0 for
// 0 too), another seed, another turn of the emitter (also one in the middle
// of a run), a run cut short by the room, a run from a generator never seeded,
// runs of a steady rate past the kept draws (as one run of them all).
TEST_F(ParticleSystemTest, ARestartEmitsWhatANewSystemWithItsSettingsEmits) {
    using Fn = std::function<void(ParticleSystem&)>;
    const auto restart = [](ParticleSystem& ps) {
        ps.Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
        ps.Play(false);
    };
    const auto fire = [&](std::vector<int> runs) {
        return [=](ParticleSystem& ps) {
            restart(ps);
            for (int n : runs) ps.Emit(n);
        };
    };
    const auto turn = [](float degrees) {
        return [=](ParticleSystem& ps) { ps.transform().SetRotation(Quaternion::Euler(10, 20, degrees)); };
    };
    const Fn none = [](ParticleSystem&) {};
    struct Case {
        const char* name;
        Fn setup;    // both systems
        Fn earlier;  // the restarted one only
        Fn change;   // both, before the runs compared
        std::vector<int> runs;
        std::vector<int> freshRuns = {};  // the new system's, when not the same
    };
    const Case cases[] = {
        {"the same again", none, fire({16}), none, {16}},
        {"longer than the draws kept", none, fire({150}), none, {150}},
        {"runs that followed on, taken at once", none, fire({10, 10}), none, {25}},
        {"one run, taken in runs that follow on", none, fire({25}), none, {10, 10, 5}},
        {"spread changed", none, fire({16}), [](ParticleSystem& ps) { ps.spreadAngle = 90; }, {16}},
        {"spread 0 to -0", [](ParticleSystem& ps) { ps.spreadAngle = 0; }, fire({16}),
         [](ParticleSystem& ps) { ps.spreadAngle = -0.0f; }, {16}},
        {"life changed", none, fire({16}), [](ParticleSystem& ps) { ps.startLifetimeMax = 3; }, {16}},
        {"speed changed", none, fire({16}), [](ParticleSystem& ps) { ps.startSpeedMin = -2; }, {16}},
        {"another seed", none, fire({16}), [](ParticleSystem& ps) { ps.randomSeed = 99; }, {16}},
        {"turned", none, fire({16}), turn(-45), {16}},
        {"turned for the first few, then again mid-run",
         none,
         [&](ParticleSystem& ps) {
             fire({32})(ps);
             turn(30)(ps);
             fire({8})(ps);
             turn(60)(ps);
             ps.Emit(8);
         },
         turn(60), {20}},
        {"local space", none, fire({16}),
         [](ParticleSystem& ps) { ps.simulationSpace = ParticleSystem::SimulationSpace::Local; }, {16}},
        {"cut short by the room", [](ParticleSystem& ps) { ps.maxParticles = 4; }, fire({16}),
         [](ParticleSystem& ps) { ps.maxParticles = 40; }, {16}},
        {"from a generator never seeded", none, [](ParticleSystem& ps) { ps.Emit(12); }, none, {16}},
        {"a steady rate past the draws kept, then again", none, fire({60, 3, 3, 3}), none, {60, 3, 3, 3}, {69}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto make = [&](const char* name) {
            GameObject* g = GameObject::Create(name);
            g->transform().SetPosition({1.5f, -2, 0});
            g->transform().SetRotation(Quaternion::AngleAxisZ(25));
            auto* ps = g->AddComponent<ParticleSystem>();
            ps->playOnAwake = false;
            ps->simulationSpace = ParticleSystem::SimulationSpace::World;
            ps->rateOverTime = 0;
            ps->maxParticles = 200;
            ps->startSpeedMin = 1;
            ps->startSpeedMax = 6;
            ps->startLifetimeMin = 0.3f;
            ps->startLifetimeMax = 0.9f;
            ps->spreadAngle = 360;
            ps->randomSeed = 5;
            c.setup(*ps);
            return ps;
        };
        ParticleSystem* again = make("again");
        c.earlier(*again);
        c.change(*again);
        fire(c.runs)(*again);
        ParticleSystem* fresh = make("fresh");
        c.change(*fresh);
        fire(c.freshRuns.empty() ? c.runs : c.freshRuns)(*fresh);
        ASSERT_EQ(again->particleCount(), fresh->particleCount());
        ASSERT_GT(fresh->particleCount(), 0);
        for (size_t i = 0; i < fresh->particles().size(); ++i)
            EXPECT_EQ(Bits(again->particles()[i]), Bits(fresh->particles()[i])) << i;
        // And on from there: the next draws are the same too.
        again->Emit(3);
        fresh->Emit(3);
        ASSERT_EQ(again->particleCount(), fresh->particleCount());
        for (size_t i = 0; i < fresh->particles().size(); ++i)
            EXPECT_EQ(Bits(again->particles()[i]), Bits(fresh->particles()[i])) << "after, " << i;
        DestroyImmediate(&again->gameObject());
        DestroyImmediate(&fresh->gameObject());
    }
}

TEST_F(ParticleSystemTest, PlayStopAndTheEndOfANonLoopingSystem) {
    GameObject* g = GameObject::Create("aura");
    auto* ps = g->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // plays when switched on
    ps->looping = false;
    ps->duration = 0.1f;
    ps->rateOverTime = 50;
    ps->startLifetimeMin = ps->startLifetimeMax = 0.1f;
    rt.Step(0.04f);
    EXPECT_TRUE(ps->isEmitting());
    for (int i = 0; i < 5; ++i) rt.Step(0.02f);  // 0.14: emission over, particles still alive
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    for (int i = 0; i < 10; ++i) rt.Step(0.02f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();  // from stopped: a new cycle from time 0
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    rt.Step(0.02f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop();  // stops emitting, live particles go on to the end of their lives
    EXPECT_FALSE(ps->isPlaying());
    int left = ps->particleCount();
    EXPECT_GT(left, 0);
    for (int i = 0; i < 10; ++i) rt.Step(0.02f);
    EXPECT_EQ(ps->particleCount(), 0);

    g->SetActive(false);
    g->SetActive(true);  // switched on again: plays again
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesAreReadAndWrittenByCodeInLocalSpace) {
    GameObject* g = GameObject::Create("pull");
    g->transform().SetPosition({10, 0, 0});
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startLifetimeMin = ps->startLifetimeMax = 1;
    ps->collisionEnabled = true;
    ps->collisionRadius = 0.05f;
    ps->Emit(3);
    std::vector<Particle> buffer(1000);
    int n = ps->GetParticles(buffer);
    ASSERT_EQ(n, 3);
    buffer[0].position = {1, 0, 0};
    buffer[1].remainingLifetime = 0;  // removed at the next step
    ps->SetParticles(std::span<const Particle>(buffer.data(), 3));
    Target("mark", 0, {11, 0}, 0.1f);  // world 11 = local 1 of an emitter at 10
    auto* log = g->AddComponent<HitLog>();
    rt.Step(0.02f);
    EXPECT_EQ(ps->particleCount(), 2);
    EXPECT_EQ(log->got, (std::vector<std::string>{"mark"}));

    auto* renderer = g->AddComponent<ParticleSystemRenderer>();
    renderer->lengthScale = 4.5f;
    EXPECT_FLOAT_EQ(renderer->lengthScale, 4.5f);
}

// A world-space system starts its particles where the emitter is at the
// step that emits them, moving along its rotation. A system with no room
// draws nothing for the particles it drops: one asked for more than it
// holds goes on exactly as one asked only for what it holds.
TEST_F(ParticleSystemTest, WorldSpaceParticlesStartAtTheEmitterAndDroppedOnesDrawNothing) {
    GameObject* fighter = GameObject::Create("fighter");
    fighter->transform().SetPosition({2, 1, 0});
    fighter->transform().SetRotation(Quaternion::AngleAxisZ(90));
    const auto make = [&](const char* name, int room, int firstBurst) {
        GameObject* g = GameObject::Create(name, &fighter->transform());
        g->transform().SetLocalPosition({1, 0, 0});  // (2, 2) in the world
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->simulationSpace = ParticleSystem::SimulationSpace::World;
        ps->rateOverTime = 0;
        ps->bursts = {{0, firstBurst}, {0.1f, 2}};
        ps->maxParticles = room;
        ps->startSpeedMin = 1;
        ps->startSpeedMax = 4;
        ps->startLifetimeMin = 0.03f;
        ps->startLifetimeMax = 0.05f;
        ps->spreadAngle = 30;
        ps->looping = false;
        ps->duration = 1;
        return ps;
    };
    ParticleSystem* crowded = make("crowded", 2, 5);
    ParticleSystem* roomy = make("roomy", 10, 2);
    const auto expectSame = [&] {
        ASSERT_EQ(crowded->particleCount(), roomy->particleCount());
        for (int i = 0; i < crowded->particleCount(); ++i) {
            const Particle& a = crowded->particles()[static_cast<size_t>(i)];
            const Particle& b = roomy->particles()[static_cast<size_t>(i)];
            EXPECT_EQ(a.position, b.position) << i;
            EXPECT_EQ(a.velocity, b.velocity) << i;
            EXPECT_EQ(a.remainingLifetime, b.remainingLifetime) << i;
        }
    };
    rt.Step(0.02f);
    ASSERT_EQ(crowded->particleCount(), 2);
    expectSame();
    for (const Particle& p : crowded->particles()) {
        EXPECT_NEAR(p.position.x, 2, 1e-5f);
        EXPECT_NEAR(p.position.y, 2, 1e-5f);
        EXPECT_NEAR(std::atan2(p.velocity.y, p.velocity.x) * Mathf::Rad2Deg, 90, 15.01f);
    }
    // The first particles are gone when the second burst comes, after the emitter moved.
    fighter->transform().SetPosition({-3, 0, 0});
    for (int i = 0; i < 5; ++i) rt.Step(0.02f);
    ASSERT_EQ(crowded->particleCount(), 2);
    expectSame();
    for (const Particle& p : crowded->particles()) {
        EXPECT_NEAR(p.position.x, -3, 0.1f);
        EXPECT_NEAR(p.position.y, 1, 0.1f);
    }
}

// A world-space particle moves along the emitter's rotation of the
// direction a local-space one of the same draws moves along: exactly, for
// turns about z and about all three axes (at speed 1 the local velocity is
// the direction itself).
TEST_F(ParticleSystemTest, WorldSpaceVelocityIsTheRotatedLocalDirectionExactly) {
    const Quaternion turns[] = {Quaternion::identity(), Quaternion::AngleAxisZ(90), Quaternion::AngleAxisZ(-37.5f),
                                Quaternion::Euler(30, 45, 10), Quaternion::Euler(180, 0, 0),
                                Quaternion::Euler(-75, 200, 33)};
    for (const Quaternion& turn : turns) {
        const auto make = [&](ParticleSystem::SimulationSpace space) {
            GameObject* g = GameObject::Create("emitter");
            g->transform().SetPosition({1, -2, 0});
            g->transform().SetRotation(turn);
            auto* ps = g->AddComponent<ParticleSystem>();
            ps->simulationSpace = space;
            ps->rateOverTime = 0;
            ps->startSpeedMin = ps->startSpeedMax = 1;
            ps->spreadAngle = 360;
            ps->Emit(16);
            return ps;
        };
        const ParticleSystem* local = make(ParticleSystem::SimulationSpace::Local);
        const ParticleSystem* world = make(ParticleSystem::SimulationSpace::World);
        ASSERT_EQ(world->particleCount(), 16);
        ASSERT_EQ(local->particleCount(), 16);
        for (size_t i = 0; i < 16; ++i) {
            const Vector3 want = turn * local->particles()[i].velocity;
            const Vector3 got = world->particles()[i].velocity;
            EXPECT_EQ(got.x, want.x) << i;
            EXPECT_EQ(got.y, want.y) << i;
            EXPECT_EQ(got.z, want.z) << i;
            EXPECT_EQ(world->particles()[i].position, (Vector3{1, -2, 0})) << i;
        }
    }
}

// With no spread a particle leaves straight along x at its speed, the angle's
// sign (the draw's side of the middle, times the spread's sign) kept in the
// -0 or +0 of its sideways speed: a spread of -0 mirrors the one of +0 draw
// by draw. A spread too small to turn by a bit still draws an angle.
TEST_F(ParticleSystemTest, NoSpreadSendsParticlesStraightKeepingTheAngleSign) {
    const auto velocities = [](float spread) {
        auto* ps = GameObject::Create("jet")->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->startSpeedMin = ps->startSpeedMax = 2;
        ps->spreadAngle = spread;
        ps->Emit(64);
        std::vector<Vector3> out;
        for (const Particle& p : ps->particles()) out.push_back(p.velocity);
        return out;
    };
    const std::vector<Vector3> plus = velocities(0), minus = velocities(-0.0f), tiny = velocities(1e-30f);
    ASSERT_EQ(plus.size(), 64u);
    ASSERT_EQ(minus.size(), 64u);
    int negative = 0;
    for (size_t i = 0; i < plus.size(); ++i) {
        for (const Vector3& v : {plus[i], minus[i]}) {
            EXPECT_EQ(v.x, 2) << i;
            EXPECT_EQ(v.y, 0) << i;
            EXPECT_EQ(v.z, 0) << i;
        }
        EXPECT_NE(std::signbit(plus[i].y), std::signbit(minus[i].y)) << i;
        negative += std::signbit(plus[i].y) ? 1 : 0;
        EXPECT_EQ(tiny[i].x, 2) << i;
        EXPECT_EQ(std::signbit(tiny[i].y), std::signbit(plus[i].y)) << i;
        EXPECT_NE(tiny[i].y, 0) << i;
    }
    EXPECT_GT(negative, 0);
    EXPECT_LT(negative, 64);
}

TEST_F(ParticleSystemTest, RealTimeSystemsStepAtTimeScaleZero) {
    GameObject* g = GameObject::Create("cinematic");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->rateOverTime = 50;  // one per fixed step
    ps->useUnscaledTime = true;
    Time::SetTimeScale(0);
    rt.Step(0.1f);  // five steps of real time
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_NEAR(ps->time(), 0.1f, 1e-5f);
}

namespace {
// Runs `action` on the first report it gets.
struct OnFirstReport : Component {
    std::function<void()> action;
    void OnParticleCollision(GameObject&) override {
        if (!action) return;
        auto run = std::move(action);
        action = nullptr;
        run();
    }
};

ParticleSystem* Steady(GameObject* g) {
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->rateOverTime = 50;  // one particle per fixed step
    ps->startLifetimeMin = ps->startLifetimeMax = 10;
    return ps;
}
}  // namespace

ParticleSystemTest::SubjectAndBurst ParticleSystemTest::MakeSubjectAndBurst(bool subjectLater) {
    GameObject* subjectObject = GameObject::Create("subject");
    GameObject* emitter = GameObject::Create("emitter");
    ParticleSystem* subject = subjectLater ? nullptr : Steady(subjectObject);
    ParticleSystem* burst = Burst(emitter, 1, 0);
    if (subjectLater) subject = Steady(subjectObject);
    return {subjectObject, emitter, subject, burst};
}

// A report during the fixed step switches another system: one the step has
// not reached yet (created after the emitter) takes the change in this step,
// one already passed from the next. A system turned to real time steps in
// the same frame's real-time walk (a second step if the fixed step had
// passed it); one turned to scaled time is not stepped again that frame.
TEST_F(ParticleSystemTest, ASystemSwitchedDuringTheStepChangesFromWhereTheStepHasNotPassed) {
    enum class Change { SwitchOn, Unpause, SwitchOff, Destroy, ToRealTime, ToScaledTime };
    struct Case {
        Change change;
        bool later;       // the switched system comes after the emitter
        int particles;    // of the switched system after the step
        float time;       // its time after the step
    };
    const Case cases[] = {
        {Change::SwitchOn, true, 1, 0.02f},   {Change::SwitchOn, false, 0, 0.0f},
        {Change::Unpause, true, 1, 0.02f},    {Change::Unpause, false, 0, 0.0f},
        {Change::SwitchOff, true, 0, 0.0f},   {Change::SwitchOff, false, 0, 0.02f},
        {Change::Destroy, true, 0, 0.0f},     {Change::Destroy, false, 0, 0.0f},
        {Change::ToRealTime, true, 1, 0.02f}, {Change::ToRealTime, false, 2, 0.04f},
        {Change::ToScaledTime, true, 1, 0.02f}, {Change::ToScaledTime, false, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "change " << static_cast<int>(c.change) << (c.later ? " later" : " earlier"));
        auto [subjectObject, emitter, subject, burst] = MakeSubjectAndBurst(c.later);
        if (c.change == Change::SwitchOn) subjectObject->SetActive(false);
        if (c.change == Change::Unpause) subject->Pause();
        if (c.change == Change::ToScaledTime) subject->useUnscaledTime = true;
        GameObject* target = Target("target", 0, {0, 0}, 0.5f);
        target->AddComponent<OnFirstReport>()->action = [&] {
            switch (c.change) {
                case Change::SwitchOn: subjectObject->SetActive(true); break;
                case Change::Unpause: subject->Play(); break;
                case Change::SwitchOff: subjectObject->SetActive(false); break;
                case Change::Destroy: DestroyImmediate(subjectObject); break;
                case Change::ToRealTime: subject->useUnscaledTime = true; break;
                case Change::ToScaledTime: subject->useUnscaledTime = false; break;
            }
        };
        rt.Step(0.02f);
        EXPECT_EQ(burst->particleCount(), 1);
        if (c.change != Change::Destroy) {
            EXPECT_EQ(subject->particleCount(), c.particles);
            EXPECT_NEAR(subject->time(), c.time, 1e-6f);
            rt.Step(0.02f);  // from now on as switched
            const bool on = c.change != Change::SwitchOff;
            EXPECT_EQ(subject->particleCount(), on ? c.particles + 1 : 0);
            DestroyImmediate(subjectObject);
        } else {
            rt.Step(0.02f);
        }
        DestroyImmediate(emitter);
        DestroyImmediate(target);
        source.shapes.clear();
    }
}

// Steps skip idle systems (paused, or stopped with no particles); each way
// back to work must bring one back into the steps.
TEST_F(ParticleSystemTest, IdleSystemsComeBackToTheStepsEveryWayTheyGetWork) {
    const std::vector<std::pair<const char*, std::function<void(ParticleSystem&, GameObject&)>>> ways = {
        {"Emit", [](ParticleSystem& ps, GameObject&) { ps.Emit(2); }},
        {"SetParticles",
         [](ParticleSystem& ps, GameObject&) {
             Particle p;
             p.remainingLifetime = p.startLifetime = 10;
             ps.SetParticles(std::span<const Particle>(&p, 1));
         }},
        {"Stop after a pause with particles",
         [](ParticleSystem& ps, GameObject&) {
             ps.Play();
             ps.Emit(2);
             ps.Pause();
             for (int i = 0; i < 3; ++i) Runtime::Current().Step(0.02f);  // paused: they keep their age
             EXPECT_FLOAT_EQ(ps.particles()[0].remainingLifetime, 10.0f);
             ps.Stop();
         }},
        {"played while its object is off",
         [](ParticleSystem& ps, GameObject& g) {
             g.SetActive(false);
             ps.Play();
             ps.Emit(1);
             Runtime::Current().Step(0.02f);  // off: not stepped
             g.SetActive(true);  // plays on even without playOnAwake
         }},
        {"played while switched off",
         [](ParticleSystem& ps, GameObject&) {
             ps.SetEnabled(false);
             ps.Play();
             ps.Emit(1);
             Runtime::Current().Step(0.02f);
             ps.SetEnabled(true);
         }},
    };
    for (const auto& [name, wake] : ways) {
        SCOPED_TRACE(name);
        GameObject* g = GameObject::Create("idle");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 0;
        ps->startLifetimeMin = ps->startLifetimeMax = 10;
        for (int i = 0; i < 3; ++i) rt.Step(0.02f);  // idle: out of the steps
        wake(*ps, *g);
        ASSERT_GT(ps->particleCount(), 0);
        const float age = ps->particles()[0].remainingLifetime;
        rt.Step(0.02f);
        ASSERT_GT(ps->particleCount(), 0);
        EXPECT_NEAR(ps->particles()[0].remainingLifetime, age - 0.02f, 1e-5f);
        DestroyImmediate(g);
    }
}

TEST_F(ParticleSystemTest, AnIdleRealTimeSystemKeepsItsRealTimeClock) {
    GameObject* g = GameObject::Create("cinematic");
    auto* ps = Steady(g);
    ps->useUnscaledTime = true;
    rt.Step(0.03f);  // one step, 0.01 s waiting
    EXPECT_EQ(ps->particleCount(), 1);
    ps->Pause();
    rt.Step(0.005f);  // paused: its clock still runs
    ps->Play();
    rt.Step(0.005f);  // 0.02 s waiting: a step
    EXPECT_EQ(ps->particleCount(), 2);
}

// Idle real-time systems leave the frame's walk while their clocks run on.
// One woken by a report during the walk (here a real-time burst's) takes this
// frame's real time if the walk has not reached it yet (made after the
// emitter), and not again if the walk has passed it. Frames of 0.03 s, steps
// of 0.02 s: the idle subject waits 0.01 s after the first frame.
TEST_F(ParticleSystemTest, AnIdleRealTimeSystemWokenDuringTheRealTimeWalkTakesTheFrameOnce) {
    enum class Wake { Play, Emit, Restart, ToScaledTime };
    struct Case {
        Wake wake;
        bool later;         // the subject comes after the emitter
        int inFrame, next;  // its particles after the frame of the wake, and after the next
    };
    const Case cases[] = {
        {Wake::Play, true, 2, 3},    {Wake::Play, false, 0, 1},    {Wake::Emit, true, 1, 2},
        {Wake::Emit, false, 1, 2},   {Wake::Restart, true, 0, 2},  {Wake::Restart, false, 0, 1},
        {Wake::ToScaledTime, true, 0, 2}, {Wake::ToScaledTime, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wake " << static_cast<int>(c.wake) << (c.later ? " later" : " earlier"));
        auto [subjectObject, emitter, subject, burst] = MakeSubjectAndBurst(c.later);
        burst->useUnscaledTime = true;
        subject->useUnscaledTime = true;
        subject->Pause();
        emitter->SetActive(false);
        rt.Step(0.03f);  // the subject idle: 0.01 s waiting
        GameObject* target = Target("target", 0, {0, 0}, 0.5f);
        target->AddComponent<OnFirstReport>()->action = [&] {
            switch (c.wake) {
                case Wake::Play: subject->Play(); break;
                case Wake::Emit: subject->Emit(1); break;
                case Wake::Restart: subject->Simulate(0); break;
                case Wake::ToScaledTime: subject->useUnscaledTime = false; break;
            }
        };
        emitter->SetActive(true);
        rt.Step(0.03f);
        ASSERT_EQ(burst->particleCount(), 1);
        EXPECT_EQ(subject->particleCount(), c.inFrame);
        subject->useUnscaledTime = true;
        subject->Play();
        rt.Step(0.03f);
        EXPECT_EQ(subject->particleCount(), c.next);
        DestroyImmediate(subjectObject);
        DestroyImmediate(emitter);
        DestroyImmediate(target);
        source.shapes.clear();
    }
}

// Idle real-time clocks kept apart: one system going away leaves another's
// clock its own.
TEST_F(ParticleSystemTest, AnIdleRealTimeSystemDestroyedLeavesTheOthersClocks) {
    const auto idle = [](const char* name) {
        auto* ps = Steady(GameObject::Create(name));
        ps->useUnscaledTime = true;
        ps->Pause();
        return ps;
    };
    ParticleSystem* first = idle("first");
    rt.Step(0.03f);  // first: 0.01 s waiting
    ParticleSystem* second = idle("second");
    rt.Step(0.005f);  // first 0.015 s, second 0.005 s
    DestroyImmediate(&first->gameObject());
    rt.Step(0.03f);  // second: a step's worth gone, 0.015 s waiting
    second->Play();
    rt.Step(0.01f);  // 0.025 s: one step
    EXPECT_EQ(second->particleCount(), 1);
    rt.Step(0.01f);  // 0.015 s: none
    EXPECT_EQ(second->particleCount(), 1);
    DestroyImmediate(&second->gameObject());
}

TEST_F(ParticleSystemTest, AStepRemovesTheDeadAndMovesTheLivingInTheirOrder) {
    // Which of six particles die in the step ('x'): the living keep their order and all move.
    const char* const cases[] = {"......", "x.....", "..x...", ".....x", "xx..xx", "x.x.x.", "xxxxxx"};
    for (const char* pattern : cases) {
        SCOPED_TRACE(pattern);
        GameObject* g = GameObject::Create("aura");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        std::vector<Particle> in(6);
        for (size_t i = 0; i < in.size(); ++i) {
            in[i].position = {static_cast<float>(i), 0, 0};
            in[i].velocity = {static_cast<float>(i + 1), 0, 0};
            in[i].remainingLifetime = pattern[i] == 'x' ? 0.01f : 10.0f;
        }
        ps->SetParticles(in);
        const float dt = 0.02f;
        ps->Step(dt, false);
        std::vector<float> expected;
        for (size_t i = 0; i < in.size(); ++i)
            if (pattern[i] != 'x') expected.push_back(in[i].position.x + in[i].velocity.x * dt);
        std::vector<float> got;
        for (const Particle& p : ps->particles()) got.push_back(p.position.x);
        EXPECT_EQ(got, expected);
        Destroy(g);
    }
}

// A step ages and moves every particle by its own velocity, whatever the
// count, and leaves the other fields as they were, bit for bit (-0 kept);
// a system given room for more keeps the particles it has.
TEST_F(ParticleSystemTest, AStepAgesAndMovesEveryParticleAndKeepsItsOtherFieldsBitForBit) {
    const auto bits = [](const Particle& p) {
        const float f[] = {p.position.x, p.position.y, p.position.z, p.velocity.x, p.velocity.y,
                           p.velocity.z, p.remainingLifetime, p.startLifetime, p.startSize};
        std::vector<uint32_t> out(std::size(f));
        std::memcpy(out.data(), f, sizeof f);
        return out;
    };
    const float dt = 0.02f;
    for (const size_t count : {1, 3, 4, 5, 8, 11}) {
        SCOPED_TRACE(count);
        GameObject* g = GameObject::Create("aura");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        std::vector<Particle> in(count);
        for (size_t i = 0; i < count; ++i) {
            const float k = static_cast<float>(i) + 0.1f;
            in[i].position = {k * 1.37f, -0.0f, -k / 3};
            in[i].velocity = {1e-3f * k, -7.25f * k, i == 2 ? -0.0f : 0.5f};
            in[i].remainingLifetime = 1 + k / 7;
            in[i].startLifetime = 2 + k;
            in[i].startSize = 0.25f * k;
        }
        ps->SetParticles(in);
        std::vector<Particle> out(count);
        ASSERT_EQ(ps->GetParticles(out), static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) EXPECT_EQ(bits(out[i]), bits(in[i])) << "as set, " << i;
        ps->Step(dt, false);
        ASSERT_EQ(ps->particleCount(), static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {
            Particle want = in[i];
            want.remainingLifetime -= dt;
            want.position += want.velocity * dt;
            EXPECT_EQ(bits(ps->particles()[i]), bits(want)) << "stepped, " << i;
        }
        Destroy(g);
    }

    // Odd values, one in each place: each lane moves as the scalar sum does.
    {
        constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
        constexpr float kTiny = std::numeric_limits<float>::denorm_min(), kBig = std::numeric_limits<float>::max();
        const Vector3 odd[][2] = {
            {{kNaN, 1, -2}, {3, kNaN, 0.5f}},   {{1, -0.0f, 2}, {kInf, -kInf, -0.0f}},
            {{kTiny, -kTiny, 0}, {kTiny, 1e-30f, -kTiny}}, {{kBig, -kBig, 1}, {kBig, kBig, kNaN}},
        };
        GameObject* g = GameObject::Create("odd");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        std::vector<Particle> in;
        for (const auto& [at, v] : odd) {
            Particle p;
            p.position = at;
            p.velocity = v;
            p.remainingLifetime = p.startLifetime = 5;
            in.push_back(p);
        }
        ps->SetParticles(in);
        ps->Step(dt, false);
        ASSERT_EQ(ps->particleCount(), static_cast<int>(in.size()));
        for (size_t i = 0; i < in.size(); ++i) {
            Particle want = in[i];
            want.remainingLifetime -= dt;
            want.position += want.velocity * dt;
            EXPECT_EQ(bits(ps->particles()[i]), bits(want)) << "odd, " << i;
        }
        Destroy(g);
    }

    GameObject* g = GameObject::Create("grown");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->maxParticles = 4;
    ps->Emit(10);
    const std::vector<Particle> before = ps->particles();
    ASSERT_EQ(before.size(), 4u);
    ps->maxParticles = 3000;  // past the room made at the start
    ps->Emit(2000);
    ASSERT_EQ(ps->particleCount(), 2004);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(bits(ps->particles()[i]), bits(before[i])) << i;
}
