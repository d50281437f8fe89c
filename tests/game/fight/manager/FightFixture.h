/*
 * Builds the world a fight test runs in and takes it down again. SetUp installs a fresh preference
 * store, a runtime, a trace sink and the persistent data, mode and boost objects. StartFight then
 * writes the mode and fighter ids into those objects and builds the scene, which creates its
 * fighters from the templates registered here. The stepping helpers advance everything at a fixed
 * 60 frames a second, and tests read the outcome through gm, Player(), Npc() and the parsed trace
 * lines. StartFight needs a finished SetUp, and gm stays null until StartFight has run.
 */
#pragma once
// A whole "GamePlay" scene on a runtime with a memory preference store: the
// game-state object's data (authored fighter data, a small collection), a
// fight-mode manager, fighter templates for fighter 15 (player) and an inert
// computer fighter, the input fed each frame, and the trace collected.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AfterImageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/manager/FightRegistry.h"
#include "game/fight/manager/GameManager.h"
#include "game/scenes/GamePlayScene.h"
#include "game/core/ManagerFightMode.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/core/PowerBoostController.h"
#include "game/fight/manager/TimeScaleOwner.h"

// A computer fighter that only does the base frame work: no decisions.
class InertNpc : public NPCController {
public:
    // Keeps the opponent from starting moves of its own, so the health, mana and clock figures a
    // test expects change only through what the test does.
    void DecisionStep() override {}
};

class FightFixture : public ::testing::Test {
protected:
    // Serves both as character id and as the end of a template key, so these two give "Player/15"
    // and "NPC/23".
    static constexpr int kPlayer = 15;  // Goki
    static constexpr int kNpc = 23;     // Tasuke

    void SetUp() override {
        engine::Log::SetQuiet(true);
        store = std::make_unique<engine::PrefStore>();
        engine::Prefs::Use(store.get());
        // The key's presence stands for a finished tutorial.
        engine::Prefs::SetInt("Tutorial", 1);
        // A fixed seed makes the random draws the same in each run of a test.
        engine::Random::InitState(5);
        engine::Input::Reset();
        // These statics outlive a test, so whatever an earlier one left in them is cleared before
        // the new scene is built.
        GameManager::WinLoseStory = nullptr;
        GameManager::WinLoseVersus = nullptr;
        GameManager::WinLoseTourament = nullptr;
        GameManager::WinLoseTutorial = nullptr;
        rt = std::make_unique<engine::Runtime>();
        rt->AddHook(engine::Phase::Input, [this] { engine::Input::BeginFrame(rt->frameCount()); }, -100);
        // The sink writes into a member of this fixture, so TearDown has to close it before the
        // fixture goes. A line that is not valid JSON throws here.
        engine::Trace::OpenSink([this](std::string_view line) { trace.push_back(nlohmann::json::parse(line)); });
        FightLayers::Define();
        FightRegistry::RegisterAll();
        RegisterFighters();

        auto data = DataCharacter::LoadAuthored();
        ASSERT_TRUE(data) << data.Error();
        rt->BeginConstruction();
        auto* gs = engine::GameObject::Create("ObjectPooling");
        engine::DontDestroyOnLoad(gs);
        gs->SetActive(false);
        pooling = gs->AddComponent<ObjectPooling>();
        pooling->useAuthoredContents = false;
        ObjectPooling::THIS = pooling;
        pooling->dataCharacter = data.Value();
        // Has to follow the assignment above, which would otherwise put the authored speed back.
        pooling->dataCharacter.dataGeneral.speedMove = 300;  // 6 units a second
        // Fighters 15 and 23 are their own normal form; 18 is a form of 15, so choosing 18 as the
        // player leads to the template "Player/15".
        pooling->listElementDataCharacter = {Entry(kPlayer, kPlayer, TranformState::CanNotTranform),
                                             Entry(18, 15, TranformState::TranformNewMode),
                                             Entry(kNpc, kNpc, TranformState::CanNotTranform)};
        // Paths run from "Avatar/0" to "Avatar/129", so both fighter ids used here are valid
        // indexes.
        for (int i = 0; i < 130; ++i) pooling->sprCharacterUnlocks.push_back("Avatar/" + std::to_string(i));
        pooling->sprBlack = "Black";
        // The three story lists are three long, so level indexes 0 to 2 are valid in each of them.
        // A test that needs an unwon level changes its flag before StartFight.
        pooling->storyData.isFirstWins = {true, true, true};
        pooling->storyData.listStars = {0, 0, 0};
        pooling->listMissionStory = {MissionStoryMap({0, 0, 0}), MissionStoryMap({0, 0, 0}),
                                     MissionStoryMap({0, 0, 0})};
        auto* modeGo = engine::GameObject::Create("ManagerFightMode");
        engine::DontDestroyOnLoad(modeGo);
        mode = modeGo->AddComponent<ManagerFightMode>();
        auto* boostGo = engine::GameObject::Create("PowerBoostController");
        engine::DontDestroyOnLoad(boostGo);
        boost = boostGo->AddComponent<PowerBoostController>();
        ObjectPooling::PowerBoost = boost;
        rt->EndConstruction();
        rt->scenes().RegisterScene("HomeScene", [](engine::Scene&) { engine::GameObject::Create("Home"); });
    }

    // The sink closes first, so nothing is added to the trace during the tear-down. The runtime
    // goes while the templates, input and preference store are still in place, and the store is
    // detached before its own destruction.
    void TearDown() override {
        engine::Trace::Close();
        rt.reset();
        engine::Templates::Clear();
        engine::Input::Reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
    }

    static ElementDataCharacter Entry(int id, int normal, TranformState state) {
        ElementDataCharacter e;
        e.name = static_cast<CharacterName>(id);
        e.normalFormName = static_cast<CharacterName>(normal);
        e.tranformState = state;
        return e;
    }

    // The controller goes on last, once the body, capsule, skeleton and animator exist, and its
    // side and id are set after that. The id reaches only characterName; the parts are otherwise
    // the same for each fighter of a side.
    template <class T>
    static engine::GameObject* MakeFighter(bool isPlayer, int id) {
        auto* go = engine::GameObject::Create(isPlayer ? "Player" : "Npc");
        go->SetTag(isPlayer ? "Player" : "Enemy");
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
        capsule->SetSize(BaseController::StandingCapsuleSize);
        capsule->SetIsTrigger(true);
        auto* skeleton = engine::GameObject::Create("Skeleton", &go->transform());
        skeleton->AddComponent<engine::SkeletonAnimation>();
        skeleton->AddComponent<engine::AfterImageTrail>();
        go->AddComponent<engine::Animator>()->SetController(
            isPlayer ? FightRegistry::PlayerController() : FightRegistry::NpcController(), FightRegistry::ClipSetOf("Goki"));
        T* f = go->AddComponent<T>();
        f->isPlayer = isPlayer;
        f->characterName = static_cast<CharacterName>(id);
        return go;
    }

    // Registers both ids for both sides, four keys in all. The id is captured by value because the
    // factories run long after the loop variable is gone.
    void RegisterFighters() {
        for (int id : {kPlayer, kNpc}) {
            engine::Templates::Register("Player/" + std::to_string(id), [id] { return MakeFighter<PlayerController>(true, id); });
            engine::Templates::Register("NPC/" + std::to_string(id), [id] { return MakeFighter<InertNpc>(false, id); });
        }
    }

    // The fight scene of `m`, with the player and opponent ids set as a mode screen sets them.
    void StartFight(FightMode m, int playerId = kPlayer, int npcId = kNpc) {
        mode->fightMode = m;
        pooling->idNpcChoose = npcId;
        pooling->idPlayerChoose = playerId;
        // The same id goes into the record of each mode, so this helper needs no branch on the
        // mode.
        pooling->storyData.characterSelect = static_cast<CharacterName>(playerId);
        pooling->touramentData.characterSelect = static_cast<CharacterName>(playerId);
        pooling->UserEmpty.characterSelect = static_cast<CharacterName>(playerId);
        // Builds straight into the active scene without a load, so the manager can be fetched on
        // the next line. The fighters may still be missing then, as their templates can take
        // frames to load.
        GamePlayScene::Build(*rt->scenes().GetActiveScene());
        gm = GameManager::THIS.Get();
    }

    // Steps until both fighters are released (the start sequence is over).
    void StartAndRelease(FightMode m) {
        StartFight(m);
        // The null checks come first because the fighters appear some frames after the build. The
        // sequence takes about 2.5 seconds, or 150 frames, so 400 leaves ample room.
        ASSERT_TRUE(StepUntil([&] { return Player() && Npc() && !Player()->isFreezeeControll && !Npc()->isFreezeeControll; },
                              400));
    }

    // Looked up anew at each call, so after a replay it gives the new fighter, and null while
    // there is none.
    PlayerController* Player() const { return PlayerController::THIS.Get(); }
    NPCController* Npc() const { return NPCController::THIS.Get(); }
    std::string ClockText() const { return gm && gm->txtTime ? gm->txtTime->text() : ""; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Step(1.0f / 60.0f);
    }
    // Adding a half rounds to the nearest frame: 0.65 s gives 39 frames even if the float product
    // falls just short of 39.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // The condition is checked before each step, so one that already holds costs no frame, and
    // once more after the last step.
    template <class F> bool StepUntil(F pred, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            rt->Step(1.0f / 60.0f);
        }
        return pred();
    }

    // A button pressed for one frame (seen in the next frame), then let go.
    void Press(const char* button) {
        engine::Input::SetButton(button, true);
        Frames(1);
        engine::Input::SetButton(button, false);
    }

    // Counts from the start of the test, set-up included, so a test interested in a later stretch
    // compares two counts. A line without "ev" counts as an empty name.
    int TraceCount(const std::string& ev) const {
        int n = 0;
        for (const auto& line : trace)
            if (line.value("ev", "") == ev) ++n;
        return n;
    }
    std::vector<nlohmann::json> TraceOf(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& line : trace)
            if (line.value("ev", "") == ev) out.push_back(line);
        return out;
    }

    // Declared before the runtime, so the store is destroyed after it.
    std::unique_ptr<engine::PrefStore> store;
    std::unique_ptr<engine::Runtime> rt;
    std::vector<nlohmann::json> trace;
    // These four pointers own nothing; the objects belong to the runtime and are gone once it is
    // reset.
    ObjectPooling* pooling = nullptr;
    ManagerFightMode* mode = nullptr;
    PowerBoostController* boost = nullptr;
    GameManager* gm = nullptr;
};
