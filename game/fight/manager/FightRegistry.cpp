/*
 * Connects the names used in animation data to C++ code, and loads that data from the animation
 * folder. RegisterAll fills the engine's two registries, one for state behaviours and one for
 * animation events, and has to run before a controller's names are looked up in them. Controllers
 * and clip sets are read from JSON on first request and then shared from static maps, so the
 * fighters that use one file point to the same object. Validate checks a controller and a clip set
 * against the registered event classes.
 */
#include "game/fight/manager/FightRegistry.h"

#include <filesystem>
#include <map>

#include "engine/assets/AssetFolder.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorValidator.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Log.h"
#include "game/fight/states/AnotherSkillFMS.h"
#include "game/fight/states/AttackFMS.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/states/BaseFMS.h"
#include "game/fight/states/DashFMS.h"
#include "game/fight/states/DeadFMS.h"
#include "game/fight/states/DefenseFMS.h"
#include "game/fight/states/HitFMS.h"
#include "game/fight/states/InitAnotherSkillFMS.h"
#include "game/fight/states/InitUltimateFMS.h"
#include "game/fight/states/NPCTranformModeFMS.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/states/NpcAttackFMS.h"
#include "game/fight/states/NpcBaseFMS.h"
#include "game/fight/states/NpcDashFMS.h"
#include "game/fight/states/NpcDeadFMS.h"
#include "game/fight/states/NpcDefenseFMS.h"
#include "game/fight/states/NpcHitFMS.h"
#include "game/fight/states/NpcInitOtherSkillFMS.h"
#include "game/fight/states/NpcInitUltimateFMS.h"
#include "game/fight/states/NpcMoveFMS.h"
#include "game/fight/states/NpcOtherSkillFMS.h"
#include "game/fight/states/NpcPowerUpFMS.h"
#include "game/fight/states/NpcPrepareDeadFMS.h"
#include "game/fight/states/NpcShootFMS.h"
#include "game/fight/states/NpcTranformMode.h"
#include "game/fight/states/NpcUltimateFMS.h"
#include "game/fight/states/NpcWinFMS.h"
#include "game/fight/states/PowerUpFMS.h"
#include "game/fight/states/PrepareDeadFMS.h"
#include "game/fight/states/ShootFMS.h"
#include "game/fight/states/TranformModeFMS.h"
#include "game/fight/states/UltimateFMS.h"
#include "game/fight/states/WinFMS.h"

namespace {
std::filesystem::path AnimationRoot() { return engine::AssetFolder::PathOf("animation"); }

// Returns the cached controller, or loads NAME.controller.json and remembers it. The map keeps a
// reference for the rest of the run, so a controller stays loaded after its last fighter is gone.
// It has no lock, so calls belong on one thread.
std::shared_ptr<const engine::AnimatorController> LoadController(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto loaded = engine::AnimatorController::LoadFile(AnimationRoot() / (name + ".controller.json"));
    if (!loaded) {
        engine::Log::Error("controller {}: {}", name, loaded.Error());
        // A failure is not cached: the next request reads the file again and logs again, so
        // callers must be ready for null each time.
        return nullptr;
    }
    std::shared_ptr<const engine::AnimatorController> c = loaded.Value();
    cache[name] = c;
    return c;
}
}  // namespace

// The strings are the lookup keys and are independent of the C++ class names. Renaming a class is
// free as long as its key stays; changing a key also means changing the data that refers to it.
void FightRegistry::RegisterAll() {
    using engine::StateBehaviourRegistry;
    StateBehaviourRegistry::Register<BaseFMS>("BaseFMS");
    StateBehaviourRegistry::Register<AttackFMS>("AttackFMS");
    StateBehaviourRegistry::Register<ShootFMS>("ShootFMS");
    StateBehaviourRegistry::Register<DashFMS>("DashFMS");
    StateBehaviourRegistry::Register<DefenseFMS>("DefenseFMS");
    StateBehaviourRegistry::Register<HitFMS>("HitFMS");
    StateBehaviourRegistry::Register<PowerUpFMS>("PowerUpFMS");
    StateBehaviourRegistry::Register<InitUltimateFMS>("InitUltimateFMS");
    StateBehaviourRegistry::Register<UltimateFMS>("UltimateFMS");
    StateBehaviourRegistry::Register<InitAnotherSkillFMS>("InitAnotherSkillFMS");
    StateBehaviourRegistry::Register<AnotherSkillFMS>("AnotherSkillFMS");
    StateBehaviourRegistry::Register<TranformModeFMS>("TranformModeFMS");
    StateBehaviourRegistry::Register<PrepareDeadFMS>("PrepareDeadFMS");
    StateBehaviourRegistry::Register<DeadFMS>("DeadFMS");
    StateBehaviourRegistry::Register<WinFMS>("WinFMS");
    StateBehaviourRegistry::Register<NpcBaseFMS>("NpcBaseFMS");
    StateBehaviourRegistry::Register<NpcAttackFMS>("NpcAttackFMS");
    StateBehaviourRegistry::Register<NpcShootFMS>("NpcShootFMS");
    StateBehaviourRegistry::Register<NpcDashFMS>("NpcDashFMS");
    StateBehaviourRegistry::Register<NpcDefenseFMS>("NpcDefenseFMS");
    StateBehaviourRegistry::Register<NpcHitFMS>("NpcHitFMS");
    StateBehaviourRegistry::Register<NpcPowerUpFMS>("NpcPowerUpFMS");
    StateBehaviourRegistry::Register<NpcMoveFMS>("NpcMoveFMS");
    StateBehaviourRegistry::Register<NpcInitUltimateFMS>("NpcInitUltimateFMS");
    StateBehaviourRegistry::Register<NpcUltimateFMS>("NpcUltimateFMS");
    StateBehaviourRegistry::Register<NpcInitOtherSkillFMS>("NpcInitOtherSkillFMS");
    StateBehaviourRegistry::Register<NpcOtherSkillFMS>("NpcOtherSkillFMS");
    // This key and the next belong to two different classes whose names differ only in case and
    // suffix, so both entries are needed.
    StateBehaviourRegistry::Register<NpcTranformMode>("NpcTranformMode");
    StateBehaviourRegistry::Register<NPCTranformModeFMS>("NPCTranformModeFMS");
    StateBehaviourRegistry::Register<NpcPrepareDeadFMS>("NpcPrepareDeadFMS");
    StateBehaviourRegistry::Register<NpcDeadFMS>("NpcDeadFMS");
    StateBehaviourRegistry::Register<NpcWinFMS>("NpcWinFMS");

    using engine::AnimationEvents;
    // These events are bound to members of the base class, so fighters of either side can receive
    // them. The key must match the event name in the clips letter for letter, unusual spellings
    // included.
    AnimationEvents::Register<BaseController>("FreezeeControll", &BaseController::FreezeeControll);
    AnimationEvents::Register<BaseController>("EnterSkill2", &BaseController::EnterSkill2);
    AnimationEvents::Register<BaseController>("chuyenform", &BaseController::chuyenform);
    AnimationEvents::Register<BaseController>("AfterTranform", &BaseController::AfterTranform);
    AnimationEvents::Register<BaseController>("Skill1", &BaseController::Skill1);
    AnimationEvents::Register<BaseController>("Skill2", &BaseController::Skill2);
    AnimationEvents::Register<BaseController>("Skill3", &BaseController::Skill3);
    // The computer's decision engine: chain the next shot, drop the guard.
    AnimationEvents::Register<NPCController>("NextShoot", &NPCController::NextShoot);
    // Registered on NPCController rather than the base, so the player's fighter has no such event.
    AnimationEvents::Register<NPCController>("OutDefense", &NPCController::OutDefense);
}

std::shared_ptr<const engine::AnimatorController> FightRegistry::PlayerController() {
    return LoadController("PlayerFighter");
}

std::shared_ptr<const engine::AnimatorController> FightRegistry::NpcController() { return LoadController("NpcFighter"); }

std::shared_ptr<const engine::ClipSet> FightRegistry::ClipSetOf(const std::string& name) {
    // Read once per file: every fighter built and every template checked
    // shares the loaded set (it is immutable).
    static std::map<std::filesystem::path, std::shared_ptr<const engine::ClipSet>> loadedSets;
    // The key is the whole path, so a changed animation folder gets entries of its own;
    // LoadController's key is the name alone.
    const std::filesystem::path file = AnimationRoot() / "clips" / (name + ".json");
    if (auto it = loadedSets.find(file); it != loadedSets.end()) return it->second;
    auto loaded = engine::ClipSet::LoadFile(file);
    if (!loaded) {
        engine::Log::Error("clip set {}: {}", name, loaded.Error());
        return nullptr;
    }
    // emplace returns the stored entry, so the first caller gets the same pointer as later ones.
    // Failed loads returned above and leave no entry.
    return loadedSets.emplace(file, loaded.Value()).first->second;
}

// Takes the class list by value because it is extended here: the caller's list stays as it was,
// and a temporary can be moved in without a copy.
std::vector<std::string> FightRegistry::Validate(const engine::AnimatorController& controller,
                                                 const engine::ClipSet* clips,
                                                 std::vector<engine::AnimationEvents::ClassRef> fighterClasses) {
    engine::AnimatorValidator::Options options;
    options.eventTargets = std::move(fighterClasses);
    // The base class is added for the caller, who names only the more derived classes. Events
    // registered on NPCController are not covered by this entry, so checking a clip that uses
    // NextShoot means passing that class.
    options.eventTargets.push_back(engine::AnimationEvents::ClassRef::Of<BaseController>("BaseController"));
    return engine::AnimatorValidator::Validate(controller, clips, options);
}
