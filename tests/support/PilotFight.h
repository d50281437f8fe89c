#pragma once
// One whole fight run unattended, for soak tests and benchmarks: the real
// fight scene and fight manager, a versus fight of two fighters built like
// the base fighter templates (with a melee hit box, and a shot, a beam and a
// projectile fired from the pools as a fighter class would), the computer on
// its decision engine at a chosen difficulty, and the player's side played by
// the seeded RandomPilot. Options: the authored fighter templates instead of
// the stand-ins, and a story fight on one fixture level. OMBRELUX_PILOT_LOG
// set in the environment shows the log. Header only, so tests and benchmarks
// share it.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AfterImageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/ParticlePhysicsLink.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/services/Services.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "game/core/DataAssets.h"
#include "game/core/ObjectPool.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/fighter/AtkBoxPlayer.h"
#include "game/fight/fighter/BaseFighterTemplates.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/manager/FightRegistry.h"
#include "game/fight/manager/GameManager.h"
#include "game/scenes/GamePlayScene.h"
#include "game/fighters/FighterTemplates.h"
#include "game/core/ManagerFightMode.h"
#include "game/fight/fighter/NPCController.h"
#include "game/core/ObjTag.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/core/PowerBoostController.h"
#include "game/core/SoundManager.h"
#include "game/fight/input/RandomPilot.h"
#include "game/fight/skills/ShootController.h"
#include "game/fight/skills/SkillKame.h"
#include "game/fight/skills/SkillShoot.h"

namespace pilotfight {

// The moves a fighter class adds, reduced to one shot, one beam and one
// projectile and a charge that ends after 1 s of real time.
template <class Base>
class SoakFighter : public Base {
public:
    static constexpr const char* UltimateKey = "GokiUltimate";
    static constexpr const char* OtherKey = "GokiAnotherSkill";

    void Skill1() override {
        engine::GameObject* go = FightLinks::GetPooledObject(ObjTag::ShootKiBlast);
        if (!go) return;
        const engine::Vector3 from = this->transform().position();
        go->transform().SetPosition(from);
        go->SetActive(true);
        if (auto* shot = go->template GetComponent<ShootController>())
            shot->Shoot((this->savePosTarget - from).Normalized(), this->CaculatorDmgSkill(5), Tag());
    }
    void Skill2() override {
        engine::GameObject* go = FightLinks::GetPooledObject(UltimateKey);
        if (!go) return;
        const engine::Vector3 from = this->transform().position();
        go->transform().SetPosition(from);
        go->SetActive(true);
        if (auto* beam = go->template GetComponent<SkillKame>())
            beam->Shoot((this->savePosTarget - from).Normalized(), this->CaculatorDmgSkill(6), Tag());
        this->objSkillKame = go;
    }
    void Skill3() override {
        engine::GameObject* go = FightLinks::GetPooledObject(OtherKey);
        if (!go) return;
        const engine::Vector3 from = this->transform().position();
        go->transform().SetPosition(from);
        go->SetActive(true);
        if (auto* p = go->template GetComponent<SkillShoot>())
            p->Shoot((this->savePosTarget - from).Normalized(), this->CaculatorDmgSkill(7), Tag(), true);
    }
    void EnterInitUltimate() override { Charge("Ultimate"); }
    void EnterInitOtherSkill() override { Charge("AnotherSkill"); }

protected:
    const std::string& Tag() const { return this->isPlayer ? ObjTag::Enemy : ObjTag::Player; }
    void Charge(const char* parameter) {
        Base::EnterInitUltimate();
        this->isFreezeeControll = this->isLockMove = this->isUsingSkill = true;
        this->SetInt(parameter, 0);
        this->StartCoroutine(ChargeWait(parameter));
    }
    engine::Routine ChargeWait(const char* parameter) {
        co_await engine::WaitRealtime(1);
        this->SetInt(parameter, 2);
    }
};

using SoakPlayer = SoakFighter<PlayerController>;

class SoakNpc : public SoakFighter<NPCController> {
public:
    SoakNpc() {
        layerShoot = FightLayers::NpcLayerShoot;
        layerSkill = FightLayers::NpcLayerSkill;
        layerBoxAtk = FightLayers::NpcLayerBoxAtk;
    }
    // A computer fighter class hands its engine back after a special move.
    void ExitUltimate() override {
        NPCController::ExitUltimate();
        SetNpcState(NPCState::None);
    }
    void ExitOtherSkill() override {
        NPCController::ExitOtherSkill();
        flagOtherSKill = false;
        SetNpcState(NPCState::None);
    }
};

// A fighter object as the base fighter templates build it, with the moves
// above and a melee hit box in front of its body.
template <class T>
engine::GameObject* BuildFighter(bool isPlayer, int id) {
    auto* go = engine::GameObject::Create((isPlayer ? "Player" : "NPC") + std::to_string(id));
    go->SetTag(isPlayer ? "Player" : "Enemy");
    go->SetLayer(isPlayer ? FightLayers::Player : FightLayers::Enemy);
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize(BaseController::StandingCapsuleSize);
    capsule->SetIsTrigger(true);
    go->AddComponent<engine::AudioSource>();
    auto* skeleton = engine::GameObject::Create("Skeleton", &go->transform());
    skeleton->AddComponent<engine::SkeletonAnimation>();
    skeleton->AddComponent<engine::AfterImageTrail>();
    go->AddComponent<engine::Animator>()->SetController(
        isPlayer ? FightRegistry::PlayerController() : FightRegistry::NpcController(),
        FightRegistry::ClipSetOf(BaseFighterTemplates::ClipSet));
    auto* box = engine::GameObject::Create("AtkBox", &go->transform());
    box->SetLayer(isPlayer ? FightLayers::AtkBoxPlayer : FightLayers::AtkBoxEnemy);
    box->transform().SetLocalPosition({0.6f, 0, 0});
    auto* collider = box->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({1.4f, 1.6f});
    collider->SetIsTrigger(true);
    box->AddComponent<AtkBoxPlayer>();
    T* fighter = go->AddComponent<T>();
    fighter->isPlayer = isPlayer;
    fighter->characterName = static_cast<CharacterName>(id);
    return go;
}

struct Options {
    uint64_t seed = 1;
    ModeNpc difficulty = ModeNpc::Medium;
    int playerId = 15;
    int npcId = 23;
    // Multiplies every fighter's maximum health (long fights for benchmarks).
    float healthScale = 1;
    // The stand-in fighters above; false: the authored fighter templates.
    bool soakFighters = true;
    // The random pilot plays the player's side; false: no input at all.
    bool pilot = true;
    // A story fight on one fixture level whose opponent is `npcId` (a story
    // creep or elite): its record is `storyOpponent`.
    bool story = false;
    CharacterPrivateData storyOpponent{};
    ModeNpc storyDifficulty = ModeNpc::Hard;
    // What the program adds to every frame: the local services (analytics,
    // ads, saved games, remote config, in lockstep) updated in the input
    // phase, and the scripted pointer hand-off to the interface.
    bool programHooks = false;
};

class PilotFight {
public:
    explicit PilotFight(const Options& options) : options_(options), pilot_(options.seed * 7919 + 1) {
        engine::Log::SetQuiet(std::getenv("OMBRELUX_PILOT_LOG") == nullptr);
        store_ = std::make_unique<engine::PrefStore>();
        engine::Prefs::Use(store_.get());
        engine::Prefs::SetInt("Tutorial", 1);
        engine::Random::InitState(options.seed);
        engine::Input::Reset();
        GameManager::WinLoseStory = nullptr;
        GameManager::WinLoseVersus = nullptr;
        GameManager::WinLoseTourament = nullptr;
        GameManager::WinLoseTutorial = nullptr;
        rt_ = std::make_unique<engine::Runtime>();
        if (options.programHooks) {
            servicesDir_ = std::filesystem::temp_directory_path() /
                           ("ombrelux_pilot_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
            std::filesystem::create_directories(servicesDir_);
            services_ = std::make_unique<engine::Services>(engine::Services::CreateLocal(servicesDir_));
            services_->SetLockstep(true);
            engine::Services::Use(services_.get());
            rt_->AddHook(engine::Phase::Input, [] { engine::UI::System().ApplyInputPointer(); }, -90);
        }
        rt_->AddHook(engine::Phase::Input, [this] {
            if (options_.pilot) pilot_.Update(rt_->frameCount());
            engine::Input::BeginFrame(rt_->frameCount());
            if (services_) services_->Update();
        }, -100);
        engine::LinkParticlesToPhysics(*rt_);
        FightLayers::Define();
        FightRegistry::RegisterAll();
        if (!EffectTemplates::RegisterAll()) problem_ = "effect templates do not load";
        if (!options.soakFighters && !FighterTemplates::RegisterAll()) problem_ = "fighter templates do not load";
        BaseFighterTemplates::RegisterMissing();
        for (int id : {options.playerId, options.npcId}) {
            if (!options.soakFighters) continue;
            engine::Templates::Register("Player/" + std::to_string(id), [id] { return BuildFighter<SoakPlayer>(true, id); });
            engine::Templates::Register("NPC/" + std::to_string(id), [id] { return BuildFighter<SoakNpc>(false, id); });
        }
        rt_->scenes().RegisterScene("HomeScene", [](engine::Scene&) { engine::GameObject::Create("Home"); });

        auto data = DataCharacter::LoadAuthored();
        if (!data) {
            problem_ = data.Error();
            return;
        }
        rt_->BeginConstruction();
        auto* gs = engine::GameObject::Create("ObjectPooling");
        engine::DontDestroyOnLoad(gs);
        gs->SetActive(false);
        pooling_ = gs->AddComponent<ObjectPooling>();
        pooling_->useAuthoredContents = false;
        ObjectPooling::THIS = pooling_;
        pooling_->dataCharacter = data.Value();
        for (auto& record : pooling_->dataCharacter.listDataPrivate) record.maxHp *= options.healthScale;
        for (int id : {options.playerId, options.npcId}) {
            ElementDataCharacter e;
            e.name = e.normalFormName = static_cast<CharacterName>(id);
            pooling_->listElementDataCharacter.push_back(e);
        }
        for (int i = 0; i < 130; ++i) pooling_->sprCharacterUnlocks.push_back("Avatar/" + std::to_string(i));
        pooling_->sprBlack = "Black";
        pooling_->UserEmpty.versusMode = options.difficulty;
        pooling_->idNpcChoose = options.npcId;
        pooling_->idPlayerChoose = options.playerId;
        pooling_->UserEmpty.characterSelect = static_cast<CharacterName>(options.playerId);
        auto* modeGo = engine::GameObject::Create("ManagerFightMode");
        engine::DontDestroyOnLoad(modeGo);
        modeGo->AddComponent<ManagerFightMode>()->fightMode = options.story ? FightMode::StoryMode : FightMode::VersusMode;
        if (options.story) {
            ElementStoryData level;
            level.characterStoryData = options.storyOpponent;
            level.characterStoryData.name = static_cast<CharacterName>(options.npcId);
            level.modeNPC = options.storyDifficulty;
            pooling_->storyDataConstance.elementStoryData = {level};
            pooling_->storyData.currentMapOpen = 0;
            pooling_->storyData.characterSelect = static_cast<CharacterName>(options.playerId);
        }
        // The sound service with the authored clips: fighters play on their own sources.
        auto* soundGo = engine::GameObject::Create("SoundManager");
        engine::DontDestroyOnLoad(soundGo);
        soundGo->AddComponent<SoundManager>();
        auto* boostGo = engine::GameObject::Create("PowerBoostController");
        engine::DontDestroyOnLoad(boostGo);
        ObjectPooling::PowerBoost = boostGo->AddComponent<PowerBoostController>();
        rt_->EndConstruction();

        FillPools();
        resultsAtStart_ = GameManager::resultsDispatched;
        GamePlayScene::Build(*rt_->scenes().GetActiveScene());
    }

    ~PilotFight() {
        rt_.reset();
        if (services_) {
            engine::Services::Use(nullptr);
            services_.reset();
            std::error_code ec;
            std::filesystem::remove_all(servicesDir_, ec);
        }
        engine::Templates::Clear();
        engine::Input::Reset();
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
    }
    PilotFight(const PilotFight&) = delete;
    PilotFight& operator=(const PilotFight&) = delete;

    // One frame; false once the fight has handed over its result.
    bool Step() {
        rt_->Step(1.0f / 60.0f);
        ++frames_;
        Check(PlayerController::THIS.Get());
        Check(NPCController::THIS.Get());
        return !Over();
    }
    // Runs to the result, at most `maxSeconds` of frames.
    void Run(float maxSeconds = 240) {
        const int limit = static_cast<int>(maxSeconds * 60);
        while (frames_ < limit && Step()) {
        }
    }

    bool Over() const { return GameManager::resultsDispatched > resultsAtStart_; }
    int frames() const { return frames_; }
    // The first broken rule seen (empty: none).
    const std::string& problem() const { return problem_; }
    bool KnockedOut() const {
        const PlayerController* p = PlayerController::THIS.Get();
        const NPCController* n = NPCController::THIS.Get();
        return (p && p->isDead) || (n && n->isDead);
    }
    // Seconds of the fight's clock still to run (210 at the start; 0 without a clock).
    float ClockLeft() const {
        const GameManager* gm = GameManager::THIS.Get();
        return gm ? gm->timeEndInRound - engine::Time::time() : 0;
    }
    bool TimedOut() const {
        const GameManager* gm = GameManager::THIS.Get();
        return gm && gm->isEndgame;
    }
    engine::Runtime& runtime() { return *rt_; }

private:
    // The pools a fight load makes: both fighters' effect lists, the shared
    // keys, and the keys the soak fighters fire.
    void FillPools() {
        std::vector<std::string> keys = {ObjTag::ShootKiBlast, ObjTag::HitAtkFx, ObjTag::DeadFX,
                                         "HitEffectKiBlast", SoakPlayer::UltimateKey, SoakPlayer::OtherKey,
                                         "GokiExplosionUltimate", "GokiAnotherSkillExplosion"};
        for (int id : {options_.playerId, options_.npcId})
            if (const CharacterPrivateData* r = IsCreepId(id) ? pooling_->storyDataConstance.GetPrivateData(id)
                                                              : pooling_->dataCharacter.GetPrivateData(id))
                for (EffectEnum e : r->listTagEffect) keys.emplace_back(EffectEnumName(e));
        auto amounts = DataAssets::LoadAs<std::vector<ObjectPool>>("EffectPools");
        for (const std::string& key : keys) {
            auto& queue = pooling_->objPools[key];
            if (!queue.empty()) continue;
            int amount = 3;
            if (amounts) {
                const auto value = EffectEnumFromName(key);
                const auto& list = amounts.Value();
                if (value && static_cast<size_t>(*value) < list.size()) amount = list[static_cast<size_t>(*value)].amountToPool;
            }
            for (int i = 0; i < amount; ++i) {
                engine::GameObject* go = engine::Templates::Instantiate(EffectTemplates::Prefix + key);
                if (!go) continue;
                engine::DontDestroyOnLoad(go);
                go->SetActive(false);
                queue.push_back(go);
            }
        }
    }

    void Check(const BaseController* f) {
        if (!f || !problem_.empty()) return;
        const float h = f->currentHealth;
        // A lethal hit may leave health below 0 (as the damage rule has it); a
        // living fighter stays within its range and a knocked-out one is at 0 or less.
        if (!std::isfinite(h) || h > f->maxHealth + 1e-3f || (!f->isDead && h < 0) || (f->isDead && h > 0)) {
            problem_ = std::string(f->isPlayer ? "player" : "computer") + " health " + std::to_string(h) + " of " +
                       std::to_string(f->maxHealth) + " at frame " + std::to_string(frames_);
        }
        const float maxMana = f->isPlayer ? static_cast<const PlayerController*>(f)->MaxPower : f->privateData.maxPower;
        if (!std::isfinite(f->currentMana) || f->currentMana < -1e-3f || f->currentMana > maxMana + 1e-3f)
            problem_ = std::string(f->isPlayer ? "player" : "computer") + " mana " + std::to_string(f->currentMana) +
                       " at frame " + std::to_string(frames_);
    }

    Options options_;
    RandomPilot pilot_;
    std::unique_ptr<engine::PrefStore> store_;
    std::filesystem::path servicesDir_;
    std::unique_ptr<engine::Services> services_;
    std::unique_ptr<engine::Runtime> rt_;
    ObjectPooling* pooling_ = nullptr;
    int resultsAtStart_ = 0;
    int frames_ = 0;
    std::string problem_;
};

}  // namespace pilotfight
