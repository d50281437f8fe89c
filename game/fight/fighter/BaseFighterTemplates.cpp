/*
 * Fills the gaps in the fighter template table and assembles the objects behind those keys.
 * RegisterMissing stores a small function per missing key; when one is called, Build makes the
 * body, adds the component for its side, and Finish stamps side and id on it. A key that is
 * already taken is skipped, so a fighter class with its own template must register before
 * RegisterMissing runs. The bodies share one skeleton data object, loaded when the first of them
 * is built.
 */
#include "game/fight/fighter/BaseFighterTemplates.h"

#include <fmt/format.h>

#include "engine/animation/AfterImageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/CharacterName.h"
#include "game/fight/fighter/AtkBoxPlayer.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/manager/FightRegistry.h"
#include "game/fight/fighter/BaseMoveNpc.h"
#include "game/fight/fighter/BaseMovePlayer.h"
#include "game/fight/fighter/NPCController.h"

namespace {
// The generic fighter skeleton: every animation the fighter state machines play.
std::shared_ptr<const engine::SkeletonData> FighterSkeleton() {
    // The static is initialised on the first call only, so the file is read once. A failed load is
    // kept too: the error is logged once and each later body gets the same null pointer.
    static std::shared_ptr<const engine::SkeletonData> data = [] {
        auto loaded = engine::SkeletonData::LoadFile(engine::AssetLoader::Get().root() + "/skeleton/Fighter.json");
        if (!loaded) {
            engine::Log::Error("fighter skeleton: {}", loaded.Error());
            return std::shared_ptr<const engine::SkeletonData>();
        }
        return std::shared_ptr<const engine::SkeletonData>(loaded.Value());
    }();
    return data;
}
}  // namespace

engine::GameObject* BaseFighterTemplates::BuildBody(bool isPlayer, int id, const std::string& clipSet) {
    // Side and id form the name: the player's fighter 7 is "Player7", the computer's is "NPC7".
    auto* go = engine::GameObject::Create(fmt::format("{}{}", isPlayer ? "Player" : "NPC", id));
    go->SetTag(isPlayer ? "Player" : "Enemy");
    go->SetLayer(isPlayer ? FightLayers::Player : FightLayers::Enemy);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // A kinematic body ignores forces and gravity, so the fighter moves only by the velocity or
    // position that code gives it.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize(BaseController::StandingCapsuleSize);
    capsule->SetIsTrigger(true);
    // The fighter's own sound source (hits, guard, dash, charge, cries).
    go->AddComponent<engine::AudioSource>();
    // The skeleton mesh is the first child: the fighter's renderer.
    auto* skeleton = engine::GameObject::Create("Skeleton", &go->transform());
    skeleton->AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(FighterSkeleton());
    skeleton->AddComponent<engine::AfterImageTrail>();
    // The melee hit box in front of the body, on during combo hits.
    auto* atkBox = engine::GameObject::Create("AtkBox", &go->transform());
    atkBox->SetLayer(isPlayer ? FightLayers::AtkBoxPlayer : FightLayers::AtkBoxEnemy);
    auto* box = atkBox->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    // With the offset below, the box spans x from 0 to 1.4 and y from -0.7 to 0.7 in its own
    // space, so it starts at its origin and reaches one way only.
    box->SetSize({1.4f, 1.4f});
    box->SetOffset({0.7f, 0});
    atkBox->AddComponent<AtkBoxPlayer>();
    auto* animator = go->AddComponent<engine::Animator>();
    // The side picks the state machine and the clip set picks what it plays, so the two can be
    // combined freely.
    animator->SetController(isPlayer ? FightRegistry::PlayerController() : FightRegistry::NpcController(),
                            FightRegistry::ClipSetOf(clipSet));
    return go;
}

void BaseFighterTemplates::Finish(BaseController& fighter, bool isPlayer, int id) {
    fighter.isPlayer = isPlayer;
    fighter.characterName = static_cast<CharacterName>(id);
    // The computer senses the player's shots, skill objects and combo hit box.
    if (auto* npc = dynamic_cast<NPCController*>(&fighter)) {
        npc->layerShoot = FightLayers::NpcLayerShoot;
        npc->layerSkill = FightLayers::NpcLayerSkill;
        npc->layerBoxAtk = FightLayers::NpcLayerBoxAtk;
    }
}

engine::GameObject* BaseFighterTemplates::Build(bool isPlayer, int id) {
    engine::GameObject* go = BuildBody(isPlayer, id, ClipSet);
    // The casts give both branches one type; two unrelated derived pointers would not compile in a
    // conditional expression.
    BaseController* fighter = isPlayer ? static_cast<BaseController*>(go->AddComponent<BaseMovePlayer>())
                                       : static_cast<BaseController*>(go->AddComponent<BaseMoveNpc>());
    Finish(*fighter, isPlayer, id);
    return go;
}

void BaseFighterTemplates::RegisterMissing() {
    // BuildBody reads the layers and the state machines, so both are set up before a key that
    // leads to it is registered.
    FightLayers::Define();
    FightRegistry::RegisterAll();
    auto add = [](bool isPlayer, int id) {
        // Concatenated: over a thousand keys, where a format costs four times as much.
        const std::string key = (isPlayer ? "Player/" : "NPC/") + std::to_string(id);
        // The function captures side and id by value because it runs after this call has returned.
        if (!engine::Templates::Has(key)) engine::Templates::Register(key, [isPlayer, id] { return Build(isPlayer, id); });
    };
    // Both ends are included. The creep test comes first, so such an id gets the computer's
    // template only; an id that is neither creep nor playable gets none.
    for (int id = CharacterIds::FirstPlayable; id <= CharacterIds::LastForm; ++id) {
        if (IsCreepId(id)) {
            add(false, id);
        } else if (IsPlayableId(id)) {
            add(true, id);
            add(false, id);
        }
    }
}
