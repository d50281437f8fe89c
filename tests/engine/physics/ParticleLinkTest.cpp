/*
 * Checks that particles with collision enabled still call OnParticleCollision on a trigger
 * collider while the world's queries skip triggers, and that the setting is still off afterwards.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ParticlePhysicsLink.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {
struct HitCounter : Component {
    int hits = 0;
    void OnParticleCollision(GameObject&) override { ++hits; }
};
}  // namespace

TEST(ParticleLinkTest, ParticlesReportTriggerCollidersEvenWhenQueriesSkipTriggers) {
    Runtime rt;
    LinkParticlesToPhysics(rt);
    rt.Get<PhysicsWorld>().SetQueriesHitTriggers(false);
    GameObject* target = GameObject::Create("target");
    auto* col = target->AddComponent<CircleCollider2D>();
    col->SetIsTrigger(true);
    col->SetRadius(1.0f);
    auto* counter = target->AddComponent<HitCounter>();

    GameObject* emitter = GameObject::Create("emitter");
    auto* ps = emitter->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    // With no start speed and no steady rate, the only particles asked for are the five emitted
    // below, and they start without moving away from the target.
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->rateOverTime = 0;
    ps->collisionEnabled = true;
    ps->Play();
    ps->Emit(5);
    for (int i = 0; i < 3; ++i) rt.Step(0.02f);
    // A lower bound, since how many of the five report, and in how many of the three steps, is
    // left open.
    EXPECT_GE(counter->hits, 1);
    EXPECT_FALSE(rt.Get<PhysicsWorld>().queriesHitTriggers());
}
