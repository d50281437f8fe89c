#pragma once
// Registers the fight's state behaviours by name and the fighter base's
// animation events, and loads the two generic fighter controllers with a
// fighter's clip set.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipSet.h"

class FightRegistry {
public:
    // Safe to call more than once.
    static void RegisterAll();

    // The controllers under assets/animation: "PlayerFighter" and "NpcFighter".
    static std::shared_ptr<const engine::AnimatorController> PlayerController();
    static std::shared_ptr<const engine::AnimatorController> NpcController();
    // A fighter's clip set, assets/animation/clips/<name>.json; null when missing.
    static std::shared_ptr<const engine::ClipSet> ClipSetOf(const std::string& name);

    // Problems of a controller with a clip set, checked against the fighter
    // base's events and those of the given fighter classes (empty when sound).
    static std::vector<std::string> Validate(const engine::AnimatorController& controller,
                                             const engine::ClipSet* clips,
                                             std::vector<engine::AnimationEvents::ClassRef> fighterClasses = {});
};
