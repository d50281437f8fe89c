#pragma once
// A small fight world for skill objects: the fight layers, effect pools
// filled from the authored effect templates, and target fighters that record
// every hit they take instead of reacting to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ParticlePhysicsLink.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/manager/FightLayers.h"

struct HitCall {
    float dmg;
    bool knockBack, push, lock, ignoreDef;
    float lockTime;
    bool combo;
    double at;  // game clock
};

class RecordingFighter : public BaseController {
public:
    void GetHit(float dmg, bool isKnockBack, bool isPush, bool isLoopHit, bool ignoreDef, float timeLoopHit,
                bool isHitByCombo) override {
        hits.push_back({dmg, isKnockBack, isPush, isLoopHit, ignoreDef, timeLoopHit, isHitByCombo,
                        engine::Time::timeAsDouble()});
    }
    std::vector<HitCall> hits;
};

class SkillFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        store = std::make_unique<engine::PrefStore>();
        engine::Prefs::Use(store.get());
        engine::Random::InitState(3);
        rt = std::make_unique<engine::Runtime>();
        FightLayers::Define();
        engine::LinkParticlesToPhysics(*rt);
        auto rows = EffectTemplates::LoadAuthored();
        ASSERT_TRUE(rows.Ok()) << rows.Error();
        EffectTemplates::Register(rows.Value());

        auto* gs = engine::GameObject::Create("GameState");
        gs->SetActive(false);
        pooling = gs->AddComponent<ObjectPooling>();
        pooling->useAuthoredContents = false;
        ObjectPooling::THIS = pooling;
    }

    void TearDown() override {
        rt.reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
    }

    // A pool of `count` objects of the key's template, as a fight load makes it.
    void Pool(const std::string& key, int count = 3) {
        auto& queue = pooling->objPools[key];
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = engine::Templates::Instantiate(EffectTemplates::Prefix + key);
            ASSERT_NE(go, nullptr) << key;
            go->SetActive(false);
            queue.push_back(go);
        }
    }
    // Objects of a pool that are on now.
    int ActiveIn(const std::string& key) const {
        int n = 0;
        auto it = pooling->objPools.find(key);
        if (it == pooling->objPools.end()) return 0;
        for (const auto& w : it->second)
            if (w && w->activeSelf()) ++n;
        return n;
    }

    // A fighter body of that side: solid capsule on a kinematic body.
    RecordingFighter* MakeTarget(const std::string& tag, engine::Vector3 pos) {
        rt->BeginConstruction();
        auto* go = engine::GameObject::Create(tag == "Player" ? "PlayerFighter" : "NpcFighter");
        go->SetTag(tag);
        go->SetLayer(tag == "Player" ? FightLayers::Player : FightLayers::Enemy);
        go->transform().SetPosition(pos);
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
        capsule->SetSize({0.6f, 1.7f});
        capsule->SetIsTrigger(true);  // as the fighter templates make it
        auto* f = go->AddComponent<RecordingFighter>();
        f->isPlayer = tag == "Player";
        rt->EndConstruction();
        f->SetEnabled(false);  // no movement step: it only records hits
        return f;
    }
    // A tagged object without a fighter component.
    engine::GameObject* MakeDummy(const std::string& tag, engine::Vector3 pos) {
        auto* go = engine::GameObject::Create("Dummy");
        go->SetTag(tag);
        go->transform().SetPosition(pos);
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
        capsule->SetSize({0.6f, 1.7f});
        capsule->SetIsTrigger(true);
        return go;
    }
    // A plain trigger on a skill layer (an opposing skill that does nothing itself).
    engine::GameObject* MakeBlocker(int layer, engine::Vector3 pos) {
        auto* go = engine::GameObject::Create("Blocker");
        go->SetLayer(layer);
        go->transform().SetPosition(pos);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.5f, 2});
        box->SetIsTrigger(true);
        return go;
    }
    // A "Ground" trigger across the arena at height y.
    engine::GameObject* MakeGround(float y) {
        auto* go = engine::GameObject::Create("Ground");
        go->SetTag("Ground");
        go->SetLayer(FightLayers::Ground);
        go->transform().SetPosition({0, y, 0});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({40, 1});
        box->SetIsTrigger(true);
        return go;
    }
    // A skill object of the key's template, placed and switched on.
    template <class T>
    T* Take(const std::string& key, engine::Vector3 pos) {
        engine::GameObject* go = engine::Templates::Instantiate(EffectTemplates::Prefix + key);
        EXPECT_NE(go, nullptr) << key;
        if (!go) return nullptr;
        go->transform().SetPosition(pos);
        T* c = go->GetComponent<T>();
        EXPECT_NE(c, nullptr) << key;
        return c;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Step(1.0f / 60.0f);
    }
    template <class F> bool StepUntil(F pred, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            rt->Step(1.0f / 60.0f);
        }
        return pred();
    }

    std::unique_ptr<engine::PrefStore> store;
    std::unique_ptr<engine::Runtime> rt;
    ObjectPooling* pooling = nullptr;
};
