#pragma once
// Base of every behaviour attached to a GameObject, with the lifecycle hooks
// the runtime calls (see Runtime.h for when each runs).
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

namespace detail {
// True when T's hook is Component's own (not overridden anywhere in T's bases).
// An inaccessible override counts as an override.
template <class T> constexpr bool kKeepsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <class T> constexpr bool kKeepsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T> constexpr bool kKeepsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    // Contact hooks (delivered after the fixed step).
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnParticleCollision(GameObject&) {}

    // Timed sequences. Starting one runs it at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Copy used when a whole object is instantiated as a copy of another.
    // Components that return null are left out of the copy.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    // For Clone(): copies the component's own fields, never its attachment.
    Component(const Component&) : Object() {}

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool startQueued_ = false;
    bool inLive_ = false;  // in the runtime's list of components that get Update
    // Which of FixedUpdate (1), Update (2), LateUpdate (4) the class overrides;
    // all when unknown (components attached without their static type).
    uint8_t frameHooks_ = 7;
    size_t registryIndex_ = 0;
};

// Helper base that gives a component a Clone() through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

// Template members are defined in GameObject.h, which needs this class complete.
#include "engine/core/GameObject.h"
