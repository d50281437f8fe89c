#pragma once
// The frame loop. One Runtime is current at a time (tests make their own).
//
// Frame order of Step(dt):
//   1. clocks advance (deltaTime = dt * timeScale, clamped to maximumDeltaTime)
//   2. Phase::Input hooks (input sources, main-thread queue)
//   3. pending Start() of components that have not started
//   4. fixed steps while the accumulator holds a step: FixedUpdate(),
//      Phase::Physics hooks (integration, contacts), WaitFixed() sequences
//   5. pending Start(), then Update() in creation order
//   6. sequences (frame, scaled, real and predicate waits) in start order
//   7. Phase::Animation hooks (animators, clip events, skeletons)
//   8. LateUpdate()
//   9. Phase::Tween, Phase::Camera, Phase::Render hooks
//  10. WaitEndOfFrame() sequences
//  11. end of frame: destruction, then scene activation, then Phase::EndOfFrame hooks
// A component added during a frame gets its Start and first Update next frame.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

enum class Phase { Input, Physics, Animation, Tween, Camera, Render, EndOfFrame, Count };

// Long-lived per-runtime modules (physics world, tween manager, ...).
class System {
public:
    virtual ~System() = default;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Inline: clocks, systems and services ask for it several times a frame.
    static Runtime& Current() {
        if (!current_) NoCurrent();
        return *current_;
    }
    static Runtime* CurrentOrNull() { return current_; }

    void Step(float dt = 1.0f / 60.0f);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    SceneManager& scenes() { return scenes_; }

    using HookId = uint64_t;
    // Hooks of one phase run by ascending order, then registration order. A hook
    // added while its phase runs first runs the next time that phase runs.
    HookId AddHook(Phase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(HookId id);

    // Systems by type, made on first use. Each type also gets a slot number,
    // so the lookups every frame makes are an index, not a hash.
    template <class T> T& Get() {
        if (System* s = Slot(TypeSlot<T>())) return static_cast<T&>(*s);
        return MakeSystem<T>();
    }
    template <class T> T* Find() {
        if (System* s = Slot(TypeSlot<T>())) return static_cast<T*>(s);
        return FindSystem<T>();
    }
    // Current().Get<T>(), for what asks it each time an object is switched
    // on: after the first ask it is a compare and a load while the same
    // runtime stays current. Each runtime made gets a number never given
    // before (a runtime made where a torn-down one was is not taken for it),
    // and a fresh one once its teardown starts taking systems down.
    template <class T> static T& CurrentGet() {
        if (hot_<T>.owner == currentSerial_) return *hot_<T>.system;
        return CurrentGetSlow<T>();
    }

    // While a construction scope is open, Awake/OnEnable of new components wait
    // until the outermost scope closes, so a template's objects are complete
    // before any of them wakes.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    // Sequences.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    // See Component::StartTimer.
    RoutineHandle StartTimer(Component& owner, float seconds, void (*done)(Component&));
    // See Component::RestartTimer.
    RoutineHandle RestartTimer(Component& owner, RoutineHandle timer, float seconds);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component* owner);
    size_t RunningRoutineCount() const;

    // Destruction.
    void RequestDestroy(GameObject* go, float delay);
    void RequestDestroy(Component* c, float delay);
    void DestroyNow(GameObject* go);
    void DestroyNow(Component* c);

    int64_t frameCount() const { return time_.frameCount; }

    // For a runtime whose process ends right after it: the teardown still
    // runs every OnDisable and OnDestroy, in the same order, and marks every
    // object and component dead, but frees no object, component or system
    // (their destructors only give back memory and unhook from each other,
    // which the process's end does at once). Tearing a whole scene down is
    // otherwise mostly a free per allocation.
    void LeaveMemoryAtTeardown() { leaveMemory_ = true; }

private:
    static Runtime* current_;  // defined in Runtime.cpp: one for the program and the modules it loads
    // current_'s serial_, kNoSerial while there is none; beside current_.
    static uint64_t currentSerial_;
    static constexpr uint64_t kNoSerial = 0;
    static uint64_t NextSerial();
    // The serial is passed, not read: a runtime put back may be gone.
    static void MakeCurrent(Runtime* rt, uint64_t serial) {
        current_ = rt;
        currentSerial_ = rt ? serial : kNoSerial;
    }
    void MakeCurrent() { MakeCurrent(this, serial_); }
    uint64_t serial_ = kNoSerial;
    // CurrentGet's answer for T, and the runtime it was for (one never made
    // before the first ask, so no runtime's serial: no runtime being current
    // does not match it either).
    template <class T> struct HotSystem {
        uint64_t owner = ~uint64_t{0};
        T* system = nullptr;
    };
    template <class T> static constinit inline HotSystem<T> hot_{};
    template <class T> [[gnu::noinline]] static T& CurrentGetSlow() {
        Runtime& rt = Current();
        T& sys = rt.Get<T>();
        if (!rt.slotsClosed_) hot_<T> = {rt.serial_, &sys};  // torn down, a runtime asks its map each time
        return sys;
    }
    [[noreturn]] static void NoCurrent();  // logs and aborts

    // Get's and Find's first use of a type, out of line so that their slot
    // lookup inlines where systems are asked for every frame.
    template <class T> [[gnu::noinline]] T& MakeSystem() {
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) {
            auto sys = std::make_unique<T>(*this);
            T* raw = sys.get();
            systems_.emplace(typeid(T), std::move(sys));
            systemOrder_.push_back(raw);
            SetSlot(TypeSlot<T>(), raw);
            return *raw;
        }
        SetSlot(TypeSlot<T>(), it->second.get());
        return static_cast<T&>(*it->second);
    }
    template <class T> [[gnu::noinline]] T* FindSystem() {
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) return nullptr;
        SetSlot(TypeSlot<T>(), it->second.get());
        return static_cast<T*>(it->second.get());
    }
    friend class GameObject;
    friend class Component;
    struct Hook {
        HookId id;
        int order;
        // In the list itself: a hook added while a phase runs waits in
        // addedWhileRunning_, so a list never grows under a running hook.
        std::function<void()> fn;
        bool removed = false;
    };
    struct RoutineScheduler;
    struct DelayedDestroy {
        double at;
        GameObject* go;  // one of the two is set; checked by token
        Component* c;
        std::shared_ptr<detail::Life> token;
    };

    // A component died with sequences still linked to it (see ~GameObject).
    void NoteRoutineOwnerLost();
    void RegisterComponent(Component* c);
    // Queues Start for an awoken component (once; dropped if not startable when run).
    void QueueStart(Component* c);
    // Keeps the list of components that get FixedUpdate/Update/LateUpdate in step
    // with their started and enabled-in-an-active-object state.
    void SyncLive(Component* c);
    template <class Fn> void ForEachLive(uint8_t hook, Fn&& fn);
    void ListLive(uint32_t idx, uint8_t hooks);
    // Leaves (lazily, at the next compaction) or joins again the list of one
    // frame hook (1, 2, 4 as frameHooks_) for a component that stays live.
    void SetHookAsleep(Component* c, uint8_t hook, bool asleep);
    static uint8_t ListedHooks(const Component& c);
    // The three below run several times a frame and have nothing to do in
    // most frames: inline, that costs a test.
    void CompactLive() {
        if (liveDirty_ || !liveAdds_.empty()) CompactLiveNow();
    }
    void CompactLiveNow();
    void UnregisterComponent(Component* c);
    void AwakeOrDefer(Component* c);
    void RunPendingStarts() {
        if (!pendingStart_.empty()) RunPendingStartsNow();
    }
    void RunPendingStartsNow();
    // Inline: a phase without hooks (a headless frame's render, most frames'
    // end) costs a test. Hooks added while a phase runs join at the end of
    // the outermost running phase, so an empty phase has none to take in.
    void RunHooks(Phase p) {
        if (!hooks_[static_cast<int>(p)].empty()) RunHookList(p);
    }
    void RunHookList(Phase p);
    void FlushDestruction() {
        if (!delayed_.empty() || !destroyQueue_.empty()) FlushDestructionNow();
    }
    void FlushDestructionNow();
    void DestroyTree(GameObject* go);
    void DestroyComponentNow(Component* c);

    TimeState time_;
    SceneManager scenes_;
    std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];
    HookId nextHook_ = 1;
    std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;
    std::vector<System*> systemSlots_;  // by TypeSlot; a module loaded apart may give a type a second slot
    static size_t NextTypeSlot();
    template <class T> static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    System* Slot(size_t slot) const { return slot < systemSlots_.size() ? systemSlots_[slot] : nullptr; }
    bool slotsClosed_ = false;  // the runtime is being torn down
    bool leaveMemory_ = false;  // see LeaveMemoryAtTeardown
    bool tearingDown_ = false;
    void SetSlot(size_t slot, System* s) {
        if (slotsClosed_) return;
        if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
        systemSlots_[slot] = s;
    }
    std::vector<Component*> components_;  // creation order; null holes compacted at frame end
    // Sorted registry indices of the components that update, one list per
    // frame hook (FixedUpdate, Update, LateUpdate): each pass walks only the
    // components that override its hook.
    std::array<std::vector<uint32_t>, 3> live_;
    std::vector<uint32_t> liveAdds_;
    bool liveDirty_ = false;
    bool iteratingLive_ = false;
    uint8_t iteratingHook_ = 0;  // the hook of the pass under way, and its place in the list
    size_t iteratingAt_ = 0;
    std::vector<Weak<Component>> pendingStart_;
    std::vector<Weak<Component>> startBuffer_;
    std::vector<Weak<Component>> deferredAwake_;
    int constructionDepth_ = 0;
    std::vector<DelayedDestroy> destroyQueue_;
    std::vector<DelayedDestroy> destroyBuffer_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<GameObject*> subtree_;
    std::vector<Scene*> sweptScenes_;  // DestroyTree's scenes already swept (kept for its capacity)
    std::unique_ptr<RoutineScheduler> routines_;
    Runtime* previous_ = nullptr;
    uint64_t previousSerial_ = kNoSerial;
    bool holes_ = false;
    bool hooksRemoved_ = false;
    int runningPhase_ = -1;
    std::vector<std::pair<int, Hook>> addedWhileRunning_;
};

}  // namespace engine
