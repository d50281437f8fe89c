#pragma once
// A named object in a scene: tag, layer, active flag, a Transform, components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
public:
    // Creates an object in the active scene (or the scene being built).
    static GameObject* Create(std::string name = "GameObject");
    // Creates it as a child of `parent`.
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) {
        tag_ = std::move(t);
        Component::NoteContactChange();  // contact filters pass tagged objects
    }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    static constexpr std::string_view kUntagged = "Untagged";  // the tag of an object given none
    int layer() const { return layer_; }
    void SetLayer(int l) {
        if (l != layer_) Component::NoteContactChange();  // contact filters name layers
        layer_ = l;
        if (transform_.watched()) Transform::NoteChange();  // caches group shapes by layer
    }
    void SetLayer(std::string_view layerName);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Component::NoteHooksOf<T>(*raw);
        Attach(std::move(c));
        return raw;
    }
    // Attaches an already built component (copies made by Clone()).
    void AttachComponent(std::unique_ptr<Component> c) { Attach(std::move(c)); }

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (auto* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        for (Transform* ch : transform_.children()) ch->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_.parent() ? &g->transform_.parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is attached or removed: a lookup by type
    // kept across frames is still right while this stays the same (and the
    // component found is not being destroyed).
    uint32_t componentsVersion() const { return componentsVersion_; }
    // Whether a component ever attached here may hear this contact hook.
    bool MayHear(Component::ContactHook hook) const { return (contactHooks_ & hook) != 0; }
    // Whether a component ever attached to any object of this thread may
    // hear one of these contact hooks (a bit mask of ContactHook): while
    // not, no object of the thread may (MayHear is false for each).
    static bool AnyMayHear(uint8_t hooks) { return (threadContactHooks_ & hooks) != 0; }

    // Finds an active object by name, or by an absolute path "/Root/Child".
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // The template key this object was instantiated from, if any.
    const std::string& templateKey() const { return templateKey_; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend class Templates;
    friend void DontDestroyOnLoad(GameObject*);
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    // Its components changed: the sleeping late updates here run again.
    void WakeLateUpdates();
    // Runs Awake/OnEnable/OnDisable for the change of activeInHierarchy.
    void PropagateActive(bool nowActive);
    // Recomputes the cached active state of this object and its descendants.
    void RecomputeActive();
    // Moves this object and its descendants into another scene's ownership.
    void MoveToScene(Scene* target);

    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // activeSelf of this object and every parent
    Transform transform_;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t componentsVersion_ = 0;
    uint8_t contactHooks_ = 0;  // of every component ever attached
    static inline thread_local uint8_t threadContactHooks_ = 0;  // of every component attached on this thread
    std::string templateKey_;
};

// Destruction at the end of the frame (optionally after `delay` scaled seconds).
void Destroy(GameObject* go, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);
// Destruction at once.
void DestroyImmediate(GameObject* go);
void DestroyImmediate(Component* c);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* go);

}  // namespace engine

namespace engine {
// Inline: the frame's systems ask it of every component they step.
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying();
}
inline Transform& Component::transform() const { return gameObject_->transform(); }
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
}  // namespace engine
