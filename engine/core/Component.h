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
namespace detail {
struct RoutineTask;
}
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
template <class T> constexpr bool kKeepsOnEnable = requires {
    requires std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>;
};
template <class T> constexpr bool kKeepsOnDisable = requires {
    requires std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>;
};
template <class T> constexpr bool kKeepsTriggerEnter = requires {
    requires std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)>;
};
template <class T> constexpr bool kKeepsTriggerStay = requires {
    requires std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>;
};
template <class T> constexpr bool kKeepsTriggerExit = requires {
    requires std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D&)>;
};
template <class T> constexpr bool kKeepsCollisionEnter = requires {
    requires std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(const Collision2D&)>;
};
template <class T> constexpr bool kKeepsCollisionStay = requires {
    requires std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)>;
};
template <class T> constexpr bool kKeepsCollisionExit = requires {
    requires std::is_same_v<decltype(&T::OnCollisionExit2D), void (Component::*)(const Collision2D&)>;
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
    // Puts it back into the LateUpdate pass (see SleepLateUpdate). Woken during
    // that pass, it still runs in it if its turn has not come.
    void WakeLateUpdate() {
        if (asleepHooks_) Wake();
    }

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
    // Calls `done` on this component after `seconds` of scaled time: the same
    // as starting a sequence of `co_await WaitSeconds(seconds); done(*this);`
    // (it resumes in the same pass and order among the sequences, counts as
    // one, and stops with them: StopCoroutine, StopAllCoroutines, switching
    // off), without a coroutine frame to make, run to its wait and free. For
    // a component that restarts one timer each time it is used.
    RoutineHandle StartTimer(float seconds, void (*done)(Component&));
    // When `timer` is this component's only running sequence, a timer still
    // waiting, and the component may start one: the same as StopAllCoroutines()
    // and StartTimer(seconds, its call) again, except that the timer keeps its
    // place among the sequences (among those due in one pass, it resumes in
    // its first start's order) and no new one is made. Returns its new handle
    // (the old one no longer names it); otherwise none, and nothing changes.
    RoutineHandle RestartTimer(RoutineHandle timer, float seconds);
    void StopAllCoroutines();

    // Copy used when a whole object is instantiated as a copy of another.
    // Components that return null are left out of the copy.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Which contact hooks the class overrides (all when its type was not
    // known): the physics world calls none of the others, which do nothing.
    enum ContactHook : uint8_t {
        TriggerEnter = 1,
        TriggerStay = 2,
        TriggerExit = 4,
        CollisionEnter = 8,
        CollisionStay = 16,
        CollisionExit = 32,
    };
    bool HasContactHook(ContactHook hook) const { return (contactHooks_ & hook) != 0; }
    bool HasAnyContactHook() const { return contactHooks_ != 0; }
    // The layers (bit per layer) of the untagged objects whose contacts this
    // component's hooks may act on (see SetContactLayers); all by default.
    uint32_t contactLayers() const { return contactLayers_; }
    static constexpr uint32_t kAllLayers = ~0u;
    // Changes whenever something of this thread that decides who hears a
    // contact changes (never 0): a component's contact filter, a component
    // with contact hooks attached, an object's layer, tag or parent. What is
    // worked out from those holds while it stays the same (a component taken
    // away leaves its object's hooks and may only narrow its filters).
    static uint32_t contactChanges() { return contactChanges_; }

protected:
    // A component whose contact hooks do nothing for an untagged object
    // (tag "Untagged") outside some layers says so: the physics world then
    // passes it over for contacts with such objects, as it does a hook the
    // class keeps empty. Objects with a tag, and objects on layers outside
    // 0..31, always reach it. The component keeps it true whenever what its
    // hooks read changes (set it again at once, e.g. when it is fired at
    // another side); kAllLayers hears everything.
    void SetContactLayers(uint32_t layers) {
        if (layers == contactLayers_) return;  // fired again at the same side: nothing to tell
        contactLayers_ = layers;
        NoteContactChange();
    }
    // Takes the component out of the LateUpdate pass until WakeLateUpdate(),
    // called by what it waits for, or until a component joins its object or
    // one of its object's components is to be destroyed: for one whose late
    // update has nothing to do until then.
    void SleepLateUpdate();
    // For Clone(): copies the component's own fields, never its attachment.
    Component(const Component&) : Object() {}
    // Records which hooks class T overrides (set when T is known: AddComponent, Clone).
    template <class T> static void NoteHooksOf(T& c) {
        c.frameHooks_ = static_cast<uint8_t>((detail::kKeepsFixedUpdate<T> ? 0 : 1) |
                                             (detail::kKeepsUpdate<T> ? 0 : 2) | (detail::kKeepsLateUpdate<T> ? 0 : 4));
        c.switchHooks_ =
            static_cast<uint8_t>((detail::kKeepsOnEnable<T> ? 0 : kOnEnable) | (detail::kKeepsOnDisable<T> ? 0 : kOnDisable));
        c.contactHooks_ = static_cast<uint8_t>(
            (detail::kKeepsTriggerEnter<T> ? 0 : TriggerEnter) | (detail::kKeepsTriggerStay<T> ? 0 : TriggerStay) |
            (detail::kKeepsTriggerExit<T> ? 0 : TriggerExit) | (detail::kKeepsCollisionEnter<T> ? 0 : CollisionEnter) |
            (detail::kKeepsCollisionStay<T> ? 0 : CollisionStay) | (detail::kKeepsCollisionExit<T> ? 0 : CollisionExit));
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class Transform;
    static void NoteContactChange() {
        if (++contactChanges_ == 0) contactChanges_ = 1;
    }
    void Wake();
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
    uint8_t asleepHooks_ = 0;  // of those, the ones left out of their pass (SleepLateUpdate)
    // Which of OnEnable, OnDisable the class overrides (both when unknown):
    // switching an object on or off calls only those.
    enum : uint8_t { kOnEnable = 1, kOnDisable = 2 };
    uint8_t switchHooks_ = kOnEnable | kOnDisable;
    uint8_t contactHooks_ = 63;  // all six
    uint32_t contactLayers_ = kAllLayers;
    static inline thread_local uint32_t contactChanges_ = 1;
    size_t registryIndex_ = 0;
    // Its running sequences (kept by the runtime's scheduler).
    detail::RoutineTask* firstRoutine_ = nullptr;
    detail::RoutineTask* lastRoutine_ = nullptr;
};

// Helper base that gives a component a Clone() through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        Component::NoteHooksOf<Derived>(*copy);
        return copy;
    }
};

}  // namespace engine

// Template members are defined in GameObject.h, which needs this class complete.
#include "engine/core/GameObject.h"
