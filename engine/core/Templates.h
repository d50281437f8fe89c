#pragma once
// Templates: factories that build an object tree, registered by key
// ("Player/15"), and instantiation from a template or as a copy.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

class Templates {
public:
    // The factory builds the tree and returns its root (created with GameObject::Create).
    using Factory = std::function<GameObject*()>;

    static void Register(const std::string& key, Factory factory);
    // Runs `registration` (which registers templates) just before the next
    // Register, Has, Unregister or Instantiate, as if it had run now: for
    // tables that take time to read and that a run may never look up. Clear
    // drops it unrun.
    static void RegisterLater(std::function<void()> registration);
    static bool Has(const std::string& key);
    static void Unregister(const std::string& key);
    static void Clear();

    // Builds an instance; null (and an error in the log) for an unknown key.
    // Awake/OnEnable of the new components run after the whole tree exists.
    static GameObject* Instantiate(const std::string& key);
    static GameObject* Instantiate(const std::string& key, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
};

// Copies an existing object tree (names, tags, layers, active flags,
// transforms and the components that can clone themselves). An object built
// from a template is rebuilt from it instead.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
