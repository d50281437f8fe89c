/*
 * Gives every test its own runtime and steps it by hand in fixed frames, so the timings the tests
 * expect can be repeated. SetUp fills in the shared game data and points the global slots at it.
 * MakePair or MakePairAt then builds two fighters, aims them at each other and runs half a second,
 * and after that a test sets fields or animator parameters and calls Frames or StepUntil. The
 * fighters are the real controllers with thin overrides that note their hooks in HookLog, a list
 * both share, and that act on no input or decision of their own.
 */
#pragma once
// Two fighters on the authored state machines in a small fight scene: the
// game-state object's data (not woken), a fight manager, a fight-mode manager
// and the "CinematicCamera" object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AfterImageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/manager/FightRegistry.h"
#include "game/fight/manager/GameManager.h"
#include "game/core/ManagerFightMode.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/manager/TimeScaleOwner.h"

// Hook calls of the two fighters, in order ("P+Attack0" = player enters attack 0).
inline std::vector<std::string>& HookLog() {
    // One list for the whole process, shared by the source files that include this header. It
    // outlives a single test, which is why SetUp has to clear it.
    static std::vector<std::string> log;
    return log;
}

// Each hook is noted before the base version runs, so hooks that the base call sets off appear
// after it in the log. The base behaviour is kept for all of them except Skill1 and ReadInput.
class TestPlayer : public PlayerController {
public:
    void EnterAttack(bool p, int i) override { HookLog().push_back("P+Attack" + std::to_string(i)); PlayerController::EnterAttack(p, i); }
    void ExitAttack() override { HookLog().push_back("P-Attack"); PlayerController::ExitAttack(); }
    void EnterShoot(int i) override { HookLog().push_back("P+Shoot" + std::to_string(i)); PlayerController::EnterShoot(i); }
    void ExitShoot() override { HookLog().push_back("P-Shoot"); PlayerController::ExitShoot(); }
    void EnterDefense() override { HookLog().push_back("P+Defense"); PlayerController::EnterDefense(); }
    void ExitDefense() override { HookLog().push_back("P-Defense"); PlayerController::ExitDefense(); }
    void EnterHit() override { HookLog().push_back("P+Hit"); PlayerController::EnterHit(); }
    void ExitHit() override { HookLog().push_back("P-Hit"); PlayerController::ExitHit(); }
    // Does not pass the call on: the skill is noted and counted, and the base skill never runs.
    void Skill1() override { HookLog().push_back("P!Skill1"); ++shots; }
    // The base frame work only: no buttons are read.
    void ReadInput() override {}
    int shots = 0;
};

// The computer's side of the same scheme, with the prefix N. As DecisionStep is empty, this
// fighter does only what a test or the opponent makes it do.
class TestNpc : public NPCController {
public:
    void EnterAttack(bool p, int i) override { HookLog().push_back("N+Attack" + std::to_string(i)); NPCController::EnterAttack(p, i); }
    void ExitAttack() override { HookLog().push_back("N-Attack"); NPCController::ExitAttack(); }
    void EnterShoot(int i) override { HookLog().push_back("N+Shoot" + std::to_string(i)); NPCController::EnterShoot(i); }
    void ExitShoot() override { HookLog().push_back("N-Shoot"); NPCController::ExitShoot(); }
    void EnterDefense() override { HookLog().push_back("N+Defense"); NPCController::EnterDefense(); }
    void ExitDefense() override { HookLog().push_back("N-Defense"); NPCController::ExitDefense(); }
    void EnterHit() override { HookLog().push_back("N+Hit"); NPCController::EnterHit(); }
    void ExitHit() override { HookLog().push_back("N-Hit"); NPCController::ExitHit(); }
    void Skill1() override { HookLog().push_back("N!Skill1"); }
    // The base frame work only: the decision engine stays still.
    void DecisionStep() override {}
};

// The expected numbers in the tests are worked out from these values, so a change here moves them
// too.
inline CharacterGeneralData TestTuning() {
    CharacterGeneralData g;
    // The arena runs from -10 to 10 in x and from -3 to 4 in y. The default pair stands at y = -3,
    // which is the floor.
    g.topBound = 4;
    g.bottomBound = -3;
    g.leftBound = -10;
    g.rightBound = 10;
    // The steering test expects a body speed of 300 * 0.02 = 6 from this.
    g.speedMove = 300;
    g.speedRotate = 5;
    g.speedKnockBack = 8;
    g.speedPushBack = 12;
    // A fighter 4 units from its opponent lunges the full 3: from x = -2 it ends at x = 1, within
    // timeMoveInCombo.
    g.maxRangeCombo = 3;
    g.timeMoveInCombo = 0.1f;
    g.timeFreezeeKnockBack = 0.5f;
    g.timeFreezeePush = 0.6f;
    g.timeFreezeeLock = 0.7f;
    g.consumerMpShoot = 50;
    g.consumerMpUltimate = 300;
    g.consumerMpAnotherSkill = 200;
    g.consumerMpDash = 50;
    g.speedPowerUp = 100;
    g.listDmgVariable = {100, 110, 120, 130, 150, 80, 300, 250};
    return g;
}

inline CharacterPrivateData TestRecord(CharacterName id, float atk, float hp, float mp, float crit) {
    CharacterPrivateData r;
    r.name = id;
    r.strName = "Test";
    r.atk = atk;
    r.maxHp = hp;
    r.maxPower = mp;
    r.crit = crit;
    return r;
}

// The fixture owns only the store and the runtime. The scene objects are created through the
// engine and never deleted here, so the raw pointers below are borrowed.
class FighterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        store = std::make_unique<engine::PrefStore>();
        engine::Prefs::Use(store.get());
        engine::Prefs::SetInt("Tutorial", 1);
        // A fixed seed, so that random draws repeat from run to run.
        engine::Random::InitState(11);
        rt = std::make_unique<engine::Runtime>();
        FightRegistry::RegisterAll();
        HookLog().clear();

        // The game-state object's data, without its start-up work.
        auto* gs = engine::GameObject::Create("GameState");
        gs->SetActive(false);
        pooling = gs->AddComponent<ObjectPooling>();
        pooling->useAuthoredContents = false;
        // The object is inactive, so the global pointer is set by hand; the same is done for
        // GameManager::THIS below.
        ObjectPooling::THIS = pooling;
        pooling->dataCharacter.dataGeneral = TestTuning();
        // The transformation tests rely on the ratio of the two health values: 400 of 1000 in the
        // first form becomes 600 of 1500 in the second.
        pooling->dataCharacter.listDataPrivate = {
            TestRecord(CharacterName::Goki, 100, 1000, 1000, 10),
            TestRecord(CharacterName::GokiSSJ1, 150, 1500, 1200, 10),
        };
        ElementDataCharacter goki;
        goki.name = CharacterName::Goki;
        goki.normalFormName = CharacterName::Goki;
        ElementDataCharacter ssj;
        ssj.name = CharacterName::GokiSSJ1;
        // Both entries name Goki as their normal form, which ties the second form to the first.
        ssj.normalFormName = CharacterName::Goki;
        pooling->listElementDataCharacter = {goki, ssj};
        pooling->idNpcChoose = static_cast<int>(CharacterName::Goki);

        // The fight manager's slot only: its own fight flow stays off.
        auto* gmGo = engine::GameObject::Create("GameManager");
        gmGo->SetActive(false);
        manager = gmGo->AddComponent<GameManager>();
        GameManager::THIS = manager;
        manager->objLockController = engine::GameObject::Create("LockController");
        // Starts switched off, so that the knock-out test can see it being switched on.
        manager->objLockController->SetActive(false);
        // The plain form by default; TransformTest replaces it with the form to change into.
        manager->idPlayer = static_cast<int>(CharacterName::Goki);
        auto* modeGo = engine::GameObject::Create("ManagerFightMode");
        mode = modeGo->AddComponent<ManagerFightMode>();
        mode->fightMode = FightMode::VersusMode;

        auto* cam = engine::GameObject::Create("Main Camera");
        cam->AddComponent<engine::Camera>();
        cameraController = cam->AddComponent<engine::CameraController>();
        cinematicSequence = cam->AddComponent<engine::CameraCinematic>();

        auto* cinematic = engine::GameObject::Create("CinematicCamera");
        cinematic->AddComponent<engine::Image>();
        engine::GameObject::Create("Particles", &cinematic->transform())->AddComponent<engine::ParticleSystem>();
    }

    void TearDown() override {
        // Closed first: a test's sink holds references to locals of the test body, which are gone
        // by now, so nothing that happens while the runtime goes down may reach it. The
        // preferences are detached last, before the fixture frees the store.
        engine::Trace::Close();
        rt.reset();
        engine::Prefs::Use(nullptr);
    }

    // A fighter object as a fighter template builds it (no wake-up here).
    template <class T>
    static T* BuildFighter(const std::string& name, bool isPlayer, CharacterName id, engine::Vector3 pos) {
        // Static and free of fixture state, so that a template factory without captures can call
        // it, as NewFormTest does.
        auto controller = isPlayer ? FightRegistry::PlayerController() : FightRegistry::NpcController();
        // The same clips whatever the id, so a fighter built as GokiSSJ1 keeps the clip timings of
        // Goki.
        auto clips = FightRegistry::ClipSetOf("Goki");
        auto* go = engine::GameObject::Create(name);
        go->SetTag(isPlayer ? "Player" : "Enemy");
        go->transform().SetPosition(pos);
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        // Kinematic while the fighter stands; the knock-out test checks that the body has turned
        // dynamic for the fall.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
        capsule->SetSize(BaseController::StandingCapsuleSize);
        capsule->SetIsTrigger(true);
        go->AddComponent<engine::AudioSource>();
        auto* skeleton = engine::GameObject::Create("Skeleton", &go->transform());
        skeleton->AddComponent<engine::SkeletonAnimation>();
        skeleton->AddComponent<engine::AfterImageTrail>();
        auto* anim = go->AddComponent<engine::Animator>();
        anim->SetController(controller, clips);
        // Added after the parts it works with. Its side and id are set before the caller ends
        // construction, so they are in place at wake-up.
        T* f = go->AddComponent<T>();
        f->isPlayer = isPlayer;
        f->characterName = id;
        return f;
    }
    // The construction bracket holds the wake-up back until the whole object is built. A test that
    // needs extra children on a fighter opens the bracket itself and calls BuildFighter inside it.
    template <class T>
    T* MakeFighter(const std::string& name, bool isPlayer, CharacterName id, engine::Vector3 pos) {
        rt->BeginConstruction();
        T* f = BuildFighter<T>(name, isPlayer, id, pos);
        rt->EndConstruction();
        return f;
    }

    // The usual pair: player at x = -2, computer at x = 2, both targeted and released.
    void MakePair(float playerX = -2, float npcX = 2) { MakePairAt({playerX, -3, 0}, {npcX, -3, 0}); }
    // Both fighters must exist before either can be given its target. The 30 frames last 0.5 s,
    // enough for the 0.3 s release, so a test starts half a second into the scene.
    void MakePairAt(engine::Vector3 playerPos, engine::Vector3 npcPos) {
        player = MakeFighter<TestPlayer>("Player", true, CharacterName::Goki, playerPos);
        npc = MakeFighter<TestNpc>("Npc", false, CharacterName::Goki, npcPos);
        player->SetTargetTranform(&npc->gameObject(), false);
        npc->SetTargetTranform(&player->gameObject(), false);
        Frames(30);  // the computer is released 0.3 s later
    }

    // `dt` is real time: at time scale 0 the frames still run while the game clock stands still.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) rt->Step(dt);
    }
    // Steps until `pred` holds (at most `limit` frames); false when it never did.
    template <class F> bool StepUntil(F pred, int limit = 600) {
        // The check comes before the step, so a condition that already holds costs no frame. The
        // default limit of 600 frames is 10 s of real time.
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            rt->Step(1.0f / 60.0f);
        }
        // Looks once more at the result of the last step, which the loop has not checked.
        return pred();
    }

    std::string StateOf(BaseController* f) const { return std::string(f->animator->currentStateName()); }

    // Declared before `rt`, so that the runtime is destroyed first if a test ends with it still
    // alive.
    std::unique_ptr<engine::PrefStore> store;
    std::unique_ptr<engine::Runtime> rt;
    ObjectPooling* pooling = nullptr;
    GameManager* manager = nullptr;
    ManagerFightMode* mode = nullptr;
    engine::CameraController* cameraController = nullptr;
    engine::CameraCinematic* cinematicSequence = nullptr;
    // Null until a pair is made, and stale once the fighter's object is destroyed; tests that
    // outlive a fighter hold an engine::Weak instead.
    TestPlayer* player = nullptr;
    TestNpc* npc = nullptr;
};
