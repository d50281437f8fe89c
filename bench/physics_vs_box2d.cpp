// Our PhysicsWorld side by side with Box2D's b2World on one scenario: N
// trigger circles flying across a 20 x 8 arena and two capsule fighters,
// every pair allowed to meet (one layer), contacts counted. Box2D reports
// sensor contacts only with a dynamic body, so its circles are dynamic
// bodies without gravity. Both worlds run in the same loop, step after step,
// in batches of ten steps (so the clock's own cost stays out), and the
// benchmark prints the median step of each and their ratio.
// Goal: ours at least 3 times faster at N = 300 and 1000; and the cost per
// candidate pair flat from 30 to 1000 circles.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr float kHalfWidth = 10, kHalfHeight = 4, kRadius = 0.3f;

struct Start {
    float x, y, vx, vy;
};

std::vector<Start> Starts(int n) {
    uint32_t seed = 12345;
    auto random = [&](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<Start> out;
    out.push_back({-3, 0, 2, 1});  // the two fighters first
    out.push_back({3, 0, -2, 1});
    for (int i = 0; i < n; ++i)
        out.push_back({random(-kHalfWidth, kHalfWidth), random(-kHalfHeight, kHalfHeight), random(-8, 8), random(-3, 3)});
    return out;
}

// Keeps a mover inside the arena.
void Bounce(float x, float y, float& vx, float& vy) {
    if ((x > kHalfWidth && vx > 0) || (x < -kHalfWidth && vx < 0)) vx = -vx;
    if ((y > kHalfHeight && vy > 0) || (y < -kHalfHeight && vy < 0)) vy = -vy;
}

// Counts starting contacts, as a skill object would react to them.
struct Enters : Component {
    int64_t* count;
    explicit Enters(int64_t* c) : count(c) {}
    void OnTriggerEnter2D(Collider2D&) override { ++*count; }
};

struct Ours {
    Runtime rt;
    std::vector<Rigidbody2D*> movers;
    int64_t enters = 0;
    explicit Ours(const std::vector<Start>& starts) {
        for (size_t i = 0; i < starts.size(); ++i) {
            GameObject* go = GameObject::Create(i < 2 ? "Fighter" : "Shot");
            go->transform().SetPosition({starts[i].x, starts[i].y, 0});
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            rb->SetVelocity({starts[i].vx, starts[i].vy});
            if (i < 2) {
                auto* capsule = go->AddComponent<CapsuleCollider2D>();
                capsule->SetSize({0.3f, 1.7f});
                capsule->SetIsTrigger(true);
            } else {
                auto* circle = go->AddComponent<CircleCollider2D>();
                circle->SetRadius(kRadius);
                circle->SetIsTrigger(true);
            }
            go->AddComponent<Enters>(&enters);
            movers.push_back(rb);
        }
        rt.Step(kStep);  // everything joins the world
    }
    void Step() {
        for (Rigidbody2D* rb : movers) {
            Vector2 p = rb->position(), v = rb->velocity();
            Bounce(p.x, p.y, v.x, v.y);
            rb->SetVelocity(v);
        }
        rt.Get<PhysicsWorld>().Step(kStep);
    }
    int Touching() { return rt.Get<PhysicsWorld>().stats().touchingPairs; }
    int Candidates() { return rt.Get<PhysicsWorld>().stats().candidatePairs; }
};

struct Box2D : b2ContactListener {
    b2World world{{0, 0}};
    std::vector<b2Body*> movers;
    int64_t enters = 0;
    explicit Box2D(const std::vector<Start>& starts) {
        world.SetContactListener(this);
        for (size_t i = 0; i < starts.size(); ++i) {
            b2BodyDef def;
            def.type = i < 2 ? b2_kinematicBody : b2_dynamicBody;
            def.position = {starts[i].x, starts[i].y};
            def.linearVelocity = {starts[i].vx, starts[i].vy};
            def.gravityScale = 0;
            def.fixedRotation = true;
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.isSensor = true;
            b2CircleShape circle;
            b2PolygonShape capsule;  // a rounded box: the capsule's core segment grown by its radius
            if (i < 2) {
                capsule.SetAsBox(0.001f, 0.7f);
                capsule.m_radius = 0.15f;
                fixture.shape = &capsule;
            } else {
                circle.m_radius = kRadius;
                fixture.shape = &circle;
            }
            body->CreateFixture(&fixture);
            movers.push_back(body);
        }
        world.Step(kStep, 8, 3);
    }
    void BeginContact(b2Contact*) override { ++enters; }
    void Step() {
        for (b2Body* b : movers) {
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            Bounce(p.x, p.y, v.x, v.y);
            b->SetLinearVelocity(v);
        }
        world.Step(kStep, 8, 3);
    }
    int Touching() {
        int n = 0;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) n += c->IsTouching() ? 1 : 0;
        return n;
    }
};

double Median(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_PhysicsVsBox2D(benchmark::State& state) {
    const auto starts = Starts(static_cast<int>(state.range(0)));
    Ours ours(starts);
    Box2D box2d(starts);
    for (int i = 0; i < 20; ++i) {  // steady state
        ours.Step();
        box2d.Step();
    }
    std::vector<double> oursMicros, box2dMicros;
    double touching = 0, box2dTouching = 0, candidates = 0;
    using Clock = std::chrono::steady_clock;
    constexpr int kBatch = 10;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int k = 0; k < kBatch; ++k) ours.Step();
        auto t1 = Clock::now();
        for (int k = 0; k < kBatch; ++k) box2d.Step();
        auto t2 = Clock::now();
        oursMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kBatch);
        box2dMicros.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count() / kBatch);
        touching += ours.Touching();
        candidates += ours.Candidates();
        box2dTouching += box2d.Touching();
    }
    const double steps = static_cast<double>(oursMicros.size());
    const double oursMedian = Median(oursMicros), box2dMedian = Median(box2dMicros);
    state.counters["ours_us"] = oursMedian;
    state.counters["box2d_us"] = box2dMedian;
    state.counters["ratio"] = oursMedian > 0 ? box2dMedian / oursMedian : 0;
    state.counters["contacts"] = touching / steps;
    state.counters["box2d_contacts"] = box2dTouching / steps;
    state.counters["candidates"] = candidates / steps;
    state.counters["ns_per_candidate"] = candidates > 0 ? 1000.0 * oursMedian / (candidates / steps) : 0;
    state.counters["ns_per_collider"] = 1000.0 * oursMedian / static_cast<double>(starts.size());
    state.SetLabel("goal: ratio >= 3 at N = 300 and 1000; ns_per_candidate flat from 30 to 1000");
}
BENCHMARK(BM_PhysicsVsBox2D)->Arg(30)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
