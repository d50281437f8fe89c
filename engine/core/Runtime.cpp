#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Trace.h"

namespace engine {

size_t Runtime::NextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

constinit Runtime* Runtime::current_ = nullptr;
constinit uint64_t Runtime::currentSerial_ = kNoSerial;

uint64_t Runtime::NextSerial() {
    static uint64_t last = kNoSerial;
    return ++last;
}

namespace {
detail::RoutineTask* g_task = nullptr;
}  // namespace

detail::RoutineTask* detail::CurrentTask() { return g_task; }

// ---------------------------------------------------------------- sequences

struct Runtime::RoutineScheduler {
    explicit RoutineScheduler(Runtime& r) : rt(r) {}
    ~RoutineScheduler() {
        for (auto* t : tasks)
            if (!t->finished) {
                Unlink(t);  // no owner that outlives the tasks points at them
                if (t->root) t->root.destroy();
            }
    }

    Runtime& rt;
    std::vector<detail::RoutineTask*> tasks;
    std::vector<std::unique_ptr<detail::RoutineTask>> storage;
    std::vector<detail::RoutineTask*> freeList;
    uint64_t nextId = 1;
    int64_t fixedSteps = 0;
    // Live tasks waiting, by wait kind (each live task's wait is counted once;
    // a finished one counts nothing), so the walks for a fixed step and for the
    // end of the frame run only when there is something to do. One add per
    // change, no tests: the counts of the timed kinds and None are kept but
    // never read.
    std::array<int, static_cast<size_t>(detail::WaitKind::EndOfFrame) + 1> waiting{};
    bool finishedSinceCompact = false;
    // The frame walk is skipped while no wait can be over: no predicate wait
    // (its test may change any frame) and the clocks short of the earliest
    // target of each timed kind. Each wait folds its target in when set; the
    // walk starts the minima afresh and folds in each task it leaves waiting.
    // A finished task's target may stay in: that costs one walk, never a miss.
    double earliestFrame = kNever;
    double earliestScaled = kNever;
    double earliestRealtime = kNever;
    // An owner freed without stopping its sequences (its object deleted with
    // a scene): the walk that finishes them runs at the next frame as before.
    bool ownerLost = false;
    static constexpr double kNever = 1e300;

    void Note(detail::WaitKind kind, int delta) { waiting[static_cast<size_t>(kind)] += delta; }
    int Waiting(detail::WaitKind kind) const { return waiting[static_cast<size_t>(kind)]; }
    void Fold(const detail::RoutineTask* t) {
        using K = detail::WaitKind;
        switch (t->kind) {
            case K::Frames: earliestFrame = std::min(earliestFrame, t->target); break;
            case K::Scaled: earliestScaled = std::min(earliestScaled, t->target); break;
            case K::Realtime: earliestRealtime = std::min(earliestRealtime, t->target); break;
            default: break;
        }
    }
    // The same tests as Ready, for all tasks at once: false only when none is ready.
    bool MayBeReady() const {
        const TimeState& tm = rt.time_;
        return Waiting(detail::WaitKind::Until) > 0 || Waiting(detail::WaitKind::While) > 0 || ownerLost ||
               static_cast<double>(tm.frameCount) >= earliestFrame ||
               tm.time + 1e-6 >= earliestScaled || tm.unscaledTime + 1e-6 >= earliestRealtime;
    }

    // A task from the free list is reset field by field: Finish already left
    // its handles and owner token empty and its wait at None, so no temporary
    // task (and no owner-token release) is needed. Start sets the rest.
    detail::RoutineTask* Alloc() {
        if (freeList.empty()) [[unlikely]] return Grow();
        detail::RoutineTask* t = freeList.back();
        freeList.pop_back();
        t->target = 0;
        t->frame = t->fixedStep = 0;
        t->pred = nullptr;
        t->ctx = nullptr;
        t->timerDone = nullptr;
        t->running = t->stopped = t->finished = t->ownerGone = false;
        return t;
    }
    [[gnu::noinline]] detail::RoutineTask* Grow() {
        storage.push_back(std::make_unique<detail::RoutineTask>());
        return storage.back().get();
    }

    static Component* OwnerOf(const detail::RoutineTask* t) { return const_cast<Component*>(t->owner); }

    void Link(detail::RoutineTask* t) {
        Component* c = OwnerOf(t);
        t->prevOfOwner = c->lastRoutine_;
        t->nextOfOwner = nullptr;
        (c->lastRoutine_ ? c->lastRoutine_->nextOfOwner : c->firstRoutine_) = t;
        c->lastRoutine_ = t;
    }

    void Unlink(detail::RoutineTask* t) {
        if (!t->owner || t->ownerGone) return;  // a gone owner's list is never read
        Component* c = OwnerOf(t);
        (t->prevOfOwner ? t->prevOfOwner->nextOfOwner : c->firstRoutine_) = t->nextOfOwner;
        (t->nextOfOwner ? t->nextOfOwner->prevOfOwner : c->lastRoutine_) = t->prevOfOwner;
        t->prevOfOwner = t->nextOfOwner = nullptr;
    }

    void Finish(detail::RoutineTask* t) {
        if (t->finished) return;
        t->finished = true;
        finishedSinceCompact = true;
        Note(t->kind, -1);
        t->kind = detail::WaitKind::None;
        Unlink(t);
        if (t->root) {
            if (t->root.done() && t->root.promise().exception) [[unlikely]] ReportError(t->root.promise().exception);
            t->root.destroy();
            t->root = {};
        }
    }
    [[gnu::noinline, gnu::cold]] static void ReportError(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("sequence stopped by an error: {}", e.what());
            ENGINE_TRACE("sequence_error", {"what", e.what()});
        } catch (...) {
            Log::Error("sequence stopped by an unknown error");
            ENGINE_TRACE("sequence_error", {"what", "unknown"});
        }
    }

    void Resume(detail::RoutineTask* t) {
        detail::RoutineTask* prev = g_task;
        g_task = t;
        t->running = true;
        Note(t->kind, -1);
        t->kind = detail::WaitKind::None;
        if (t->timerDone) [[unlikely]] {
            // Its one wait is over: the call ends it, as a sequence ends after its last line.
            t->timerDone(*OwnerOf(t));
            t->running = false;
            g_task = prev;
            Note(t->kind, +1);
            Finish(t);
            return;
        }
        t->leaf.resume();
        t->running = false;
        g_task = prev;
        Note(t->kind, +1);
        Fold(t);
        if (t->root.done() || t->stopped) Finish(t);
    }

    RoutineHandle Start(const Component* owner, Routine&& r) {
        if (!r.valid()) return {};
        auto* t = Alloc();
        t->id = nextId++;
        t->root = r.Release();
        t->root.promise().task = t;
        t->leaf = t->root;
        t->owner = owner;
        if (owner) Link(t);
        tasks.push_back(t);
        RoutineHandle h{t->id};
        Resume(t);
        return h;
    }

    // A task that waits `seconds` of scaled time from now, as a sequence
    // whose first line is WaitSeconds(seconds) would after its start, then
    // calls `done` on its owner (see Resume).
    RoutineHandle StartTimer(Component& owner, float seconds, void (*done)(Component&)) {
        auto* t = Alloc();
        t->id = nextId++;
        t->root = {};
        t->leaf = {};
        t->owner = &owner;
        t->timerDone = done;
        Link(t);
        tasks.push_back(t);
        const TimeState& tm = rt.time_;
        t->kind = detail::WaitKind::Scaled;
        t->frame = tm.frameCount;
        t->target = tm.time + static_cast<double>(seconds);
        Note(t->kind, +1);
        Fold(t);
        return {t->id};
    }

    // Timer `h`, its owner's only task and waiting, waits `seconds` from now
    // under a new id, where it is in `tasks` (see Component::RestartTimer).
    RoutineHandle RestartTimer(Component& owner, RoutineHandle h, float seconds) {
        detail::RoutineTask* t = owner.firstRoutine_;
        if (!h || !t || t->id != h.id || t->nextOfOwner || !t->timerDone || t->running || t->stopped) return {};
        const TimeState& tm = rt.time_;
        t->id = nextId++;
        t->frame = tm.frameCount;
        t->target = tm.time + static_cast<double>(seconds);
        Fold(t);
        return {t->id};
    }

    void Stop(detail::RoutineTask* t) {
        if (t->finished) return;
        if (t->running) t->stopped = true;
        else Finish(t);
    }

    static bool OwnerGone(const detail::RoutineTask* t) { return t->owner && t->ownerGone; }

    bool Ready(const detail::RoutineTask* t) const {
        const TimeState& tm = rt.time_;
        using K = detail::WaitKind;
        switch (t->kind) {
            case K::Frames: return tm.frameCount >= static_cast<int64_t>(t->target);
            case K::Scaled: return tm.frameCount > t->frame && tm.time + 1e-6 >= t->target;
            case K::Realtime: return tm.frameCount > t->frame && tm.unscaledTime + 1e-6 >= t->target;
            case K::Until: return tm.frameCount > t->frame && t->pred(t->ctx);
            case K::While: return tm.frameCount > t->frame && !t->pred(t->ctx);
            default: return false;
        }
    }

    template <class Pred> void RunWhere(Pred ready) {
        size_t n = tasks.size();
        for (size_t i = 0; i < n; ++i) {
            detail::RoutineTask* t = tasks[i];
            if (t->finished || t->running) continue;
            if (OwnerGone(t)) { Finish(t); continue; }
            if (ready(t)) Resume(t);
        }
    }

    void RunFrame() {
        if (!MayBeReady()) return;
        ownerLost = false;
        earliestFrame = earliestScaled = earliestRealtime = kNever;
        RunWhere([this](const detail::RoutineTask* t) {
            if (Ready(t)) return true;
            Fold(t);
            return false;
        });
    }
    void RunFixed() {
        ++fixedSteps;
        if (Waiting(detail::WaitKind::Fixed) == 0) return;
        RunWhere([this](const detail::RoutineTask* t) {
            return t->kind == detail::WaitKind::Fixed && fixedSteps > t->fixedStep;
        });
    }
    void RunEndOfFrame() {
        if (Waiting(detail::WaitKind::EndOfFrame) == 0) return;
        RunWhere([](const detail::RoutineTask* t) { return t->kind == detail::WaitKind::EndOfFrame; });
    }

    void Compact() {
        if (!finishedSinceCompact) return;
        finishedSinceCompact = false;
        auto keep = std::remove_if(tasks.begin(), tasks.end(), [this](detail::RoutineTask* t) {
            if (!t->finished) return false;
            freeList.push_back(t);
            return true;
        });
        tasks.erase(keep, tasks.end());
    }
};

void detail::SetWait(std::coroutine_handle<> leaf, WaitKind kind, double amount, bool (*pred)(void*), void* ctx) {
    RoutineTask* t = g_task;
    if (!t) {
        Log::Error("a wait was awaited outside a running sequence");
        return;
    }
    const TimeState& tm = Runtime::Current().time();
    t->leaf = leaf;
    t->kind = kind;
    t->frame = tm.frameCount;
    t->pred = pred;
    t->ctx = ctx;
    switch (kind) {
        case WaitKind::Frames: t->target = static_cast<double>(tm.frameCount) + amount; break;
        case WaitKind::Scaled: t->target = tm.time + amount; break;
        case WaitKind::Realtime: t->target = tm.unscaledTime + amount; break;
        default: t->target = 0; break;
    }
}

// ---------------------------------------------------------------- runtime

Runtime::Runtime() : routines_(std::make_unique<RoutineScheduler>(*this)) {
    previous_ = current_;
    previousSerial_ = currentSerial_;
    serial_ = NextSerial();
    MakeCurrent();
    scenes_.active_ = std::make_unique<Scene>("Untitled");
    scenes_.active_->loaded_ = true;
    scenes_.persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    scenes_.persistent_->loaded_ = true;
}

Runtime::~Runtime() {
    MakeCurrent();
    tearingDown_ = true;
    // Tear down objects first (their OnDestroy may still use systems), then systems.
    for (Scene* s : {scenes_.active_.get(), scenes_.persistent_.get()}) {
        if (!s) continue;
        for (auto& go : s->objects_)
            if (!go->transform().parent() && go->IsAlive()) RequestDestroy(go.get(), 0);
    }
    FlushDestruction();
    routines_.reset();
    scenes_.active_.reset();
    scenes_.persistent_.reset();
    // From here lookups go to the map, whose entries empty as systems go.
    systemSlots_.clear();
    slotsClosed_ = true;
    serial_ = NextSerial();  // what CurrentGet kept for this runtime no longer holds
    MakeCurrent();
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) {
        for (auto& [k, v] : systems_)
            if (v.get() == *it) {
                if (leaveMemory_) static_cast<void>(v.release());
                else v.reset();
                break;
            }
    }
    systems_.clear();
    MakeCurrent(previous_, previousSerial_);
}

void Runtime::NoCurrent() {
    Log::Error("no engine runtime exists");
    std::abort();
}

Runtime::HookId Runtime::AddHook(Phase phase, std::function<void()> fn, int order) {
    HookId id = nextHook_++;
    Hook hook{id, order, std::move(fn)};
    // While any phase runs, a new hook waits until that phase ends (before a
    // later phase of the frame): no list grows while a hook of it may be
    // running, nested runs included.
    if (runningPhase_ >= 0) {
        addedWhileRunning_.emplace_back(static_cast<int>(phase), std::move(hook));
        return id;
    }
    auto& list = hooks_[static_cast<int>(phase)];
    auto pos = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(pos, std::move(hook));
    return id;
}

void Runtime::RemoveHook(HookId id) {
    // Marked only: the hook may be running; the list is compacted at the end of the frame.
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h.id == id) {
                h.removed = true;
                hooksRemoved_ = true;
            }
    for (auto& [phase, h] : addedWhileRunning_)
        if (h.id == id) h.removed = true;
}

void Runtime::RunHookList(Phase p) {
    auto& list = hooks_[static_cast<int>(p)];
    int saved = runningPhase_;
    runningPhase_ = static_cast<int>(p);
    // The list does not grow while its hooks run (see AddHook), and a removed
    // hook is only marked until the end of the frame: its storage holds still,
    // so the walk keeps a pointer (no index arithmetic per hook).
    for (Hook *h = list.data(), *end = h + list.size(); h != end; ++h)
        if (!h->removed && h->fn) h->fn();
    runningPhase_ = saved;
    if (!addedWhileRunning_.empty() && saved < 0) {
        for (auto& [phase, h] : addedWhileRunning_) {
            if (h.removed) continue;
            auto& target = hooks_[phase];
            int order = h.order;
            auto pos = std::upper_bound(target.begin(), target.end(), order,
                                        [](int o, const Hook& x) { return o < x.order; });
            target.insert(pos, std::move(h));
        }
        addedWhileRunning_.clear();
    }
}

void Runtime::RegisterComponent(Component* c) {
    c->registryIndex_ = components_.size();
    components_.push_back(c);
}

void Runtime::SyncLive(Component* c) {
    bool want = c->started_ && c->enabledCalled_ && !c->destroying_ && c->frameHooks_ != 0;
    if (want == c->inLive_) return;
    c->inLive_ = want;
    if (!want) {
        liveDirty_ = true;  // the index leaves the list at the next compaction
        return;
    }
    const uint32_t idx = static_cast<uint32_t>(c->registryIndex_);
    if (iteratingLive_) liveAdds_.push_back(idx);  // joins after this phase
    else ListLive(idx, ListedHooks(*c));
}

uint8_t Runtime::ListedHooks(const Component& c) { return static_cast<uint8_t>(c.frameHooks_ & ~c.asleepHooks_); }

void Runtime::SetHookAsleep(Component* c, uint8_t hook, bool asleep) {
    if (asleep == ((c->asleepHooks_ & hook) != 0)) return;
    if (asleep) {
        c->asleepHooks_ |= hook;
        if (c->inLive_) liveDirty_ = true;  // leaves the list at the next compaction
        return;
    }
    c->asleepHooks_ &= static_cast<uint8_t>(~hook);
    if (!c->inLive_ || !(c->frameHooks_ & hook)) return;
    const uint32_t idx = static_cast<uint32_t>(c->registryIndex_);
    auto& list = live_[std::countr_zero(hook)];
    // In its own pass, one whose turn has come and gone joins after the pass,
    // as it would have run before; one still to come joins at once (the pass
    // walks by index, so an entry put after the current one is reached).
    if (iteratingLive_ && iteratingHook_ == hook && !(iteratingAt_ < list.size() && list[iteratingAt_] < idx)) {
        liveAdds_.push_back(idx);
        return;
    }
    auto pos = std::lower_bound(list.begin(), list.end(), idx);
    if (pos == list.end() || *pos != idx) list.insert(pos, idx);  // or still listed from before
}

void Runtime::ListLive(uint32_t idx, uint8_t hooks) {
    for (size_t k = 0; k < live_.size(); ++k) {
        if (!(hooks & (1u << k))) continue;
        auto& list = live_[k];
        auto pos = std::lower_bound(list.begin(), list.end(), idx);
        if (pos == list.end() || *pos != idx) list.insert(pos, idx);  // or still listed from before
    }
}

void Runtime::CompactLiveNow() {
    if (liveDirty_) {
        for (size_t k = 0; k < live_.size(); ++k)
            std::erase_if(live_[k], [this, k](uint32_t idx) {
                return idx >= components_.size() || !components_[idx] || !components_[idx]->inLive_ ||
                       (components_[idx]->asleepHooks_ & (1u << k));
            });
        liveDirty_ = false;
    }
    if (!liveAdds_.empty()) {
        for (uint32_t idx : liveAdds_)
            if (idx < components_.size() && components_[idx]) ListLive(idx, ListedHooks(*components_[idx]));
        liveAdds_.clear();
    }
}

template <class Fn>
void Runtime::ForEachLive(uint8_t hook, Fn&& fn) {
    // Components that leave during the phase are skipped by their flag; those
    // that join wait for the next phase.
    iteratingLive_ = true;
    iteratingHook_ = hook;
    const auto& list = live_[std::countr_zero(hook)];
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = components_[list[i]];
        iteratingAt_ = i;
        if (c && c->inLive_ && !(c->asleepHooks_ & hook)) fn(c);
    }
    iteratingLive_ = false;
    iteratingHook_ = 0;
    CompactLive();
}

void Runtime::QueueStart(Component* c) {
    if (c->startQueued_ || c->started_ || !c->awoken_) return;
    c->startQueued_ = true;
    pendingStart_.emplace_back(c);
}

void Runtime::UnregisterComponent(Component* c) {
    if (c->inLive_) {
        c->destroying_ = true;
        SyncLive(c);
    }
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
        components_[c->registryIndex_] = nullptr;
        holes_ = true;
    }
}

void Runtime::AwakeOrDefer(Component* c) {
    if (constructionDepth_ > 0) {
        deferredAwake_.emplace_back(c);
        return;
    }
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Switched on again (awoken and started before), a component without
    // frame hooks or OnEnable costs only these tests.
    if (!c->started_) QueueStart(c);
    if (c->IsAlive() && !c->IsDestroying() && c->enabled_ && !c->enabledCalled_ && c->gameObject_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        if (c->frameHooks_ != 0) SyncLive(c);  // never listed without one
        if (c->switchHooks_ & Component::kOnEnable) c->OnEnable();
    }
}

void Runtime::EndConstruction() {
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    // Wake in creation order; Awake may create more objects (they wake at once).
    std::vector<Weak<Component>> wake;
    wake.swap(deferredAwake_);
    for (auto& w : wake) {
        Component* c = w.Get();
        if (c && !c->IsDestroying() && c->gameObject_->activeInHierarchy()) AwakeOrDefer(c);
    }
}

void Runtime::RunPendingStartsNow() {
    startBuffer_.swap(pendingStart_);
    for (auto& w : startBuffer_) {
        Component* c = w.Get();
        if (!c || c->started_) continue;
        c->startQueued_ = false;
        // Not startable now: activation or enabling queues it again.
        if (c->awoken_ && c->enabled_ && !c->IsDestroying() && c->gameObject_->activeInHierarchy()) {
            c->started_ = true;
            SyncLive(c);
            c->Start();
        }
    }
    startBuffer_.clear();
}

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (owner && (!owner->gameObject_ || !owner->gameObject_->activeInHierarchy() || owner->IsDestroying())) {
        Log::Warn("a sequence cannot start on an inactive object");
        return {};
    }
    return routines_->Start(owner, std::move(routine));
}

RoutineHandle Runtime::StartTimer(Component& owner, float seconds, void (*done)(Component&)) {
    if (!owner.gameObject_ || !owner.gameObject_->activeInHierarchy() || owner.IsDestroying()) {
        Log::Warn("a sequence cannot start on an inactive object");
        return {};
    }
    return routines_->StartTimer(owner, seconds, done);
}

RoutineHandle Runtime::RestartTimer(Component& owner, RoutineHandle timer, float seconds) {
    // An owner StartTimer would refuse keeps no sequence to restart: switching
    // off stops them, and one being destroyed is refused here as there.
    if (!owner.gameObject_ || !owner.gameObject_->activeInHierarchy() || owner.IsDestroying()) return {};
    return routines_->RestartTimer(owner, timer, seconds);
}

void Runtime::NoteRoutineOwnerLost() {
    if (routines_) routines_->ownerLost = true;
}

void Runtime::StopRoutine(RoutineHandle h) {
    if (!h) return;
    for (auto* t : routines_->tasks)
        if (t->id == h.id) { routines_->Stop(t); return; }
}

void Runtime::StopRoutinesOf(const Component* owner) {
    if (!owner) return;
    // The owner's own list, in start order. A finished one leaves it (its end may
    // stop others, so the walk starts over); one that is running stays, marked.
    for (detail::RoutineTask* t = owner->firstRoutine_; t;) {
        if (t->stopped) {
            t = t->nextOfOwner;
            continue;
        }
        routines_->Stop(t);
        t = owner->firstRoutine_ == t ? t->nextOfOwner : owner->firstRoutine_;
    }
}

size_t Runtime::RunningRoutineCount() const {
    size_t n = 0;
    for (auto* t : routines_->tasks)
        if (!t->finished) ++n;
    return n;
}

void Runtime::RequestDestroy(GameObject* go, float delay) {
    if (!go || !go->IsAlive()) return;
    if (delay > 0) {
        delayed_.push_back({time_.time + delay, go, nullptr, go->LifeToken()});
        return;
    }
    if (go->destroying_) return;
    go->destroying_ = true;
    destroyQueue_.push_back({0, go, nullptr, go->LifeToken()});
}

void Runtime::RequestDestroy(Component* c, float delay) {
    if (!c || !c->IsAlive()) return;
    if (delay > 0) {
        delayed_.push_back({time_.time + delay, nullptr, c, c->LifeToken()});
        return;
    }
    if (c->destroying_) return;
    c->destroying_ = true;
    c->gameObject_->WakeLateUpdates();  // lookups of its object's components change
    destroyQueue_.push_back({0, nullptr, c, c->LifeToken()});
}

void Runtime::DestroyNow(GameObject* go) {
    if (go && go->IsAlive()) DestroyTree(go);
}

void Runtime::DestroyNow(Component* c) {
    if (c && c->IsAlive()) DestroyComponentNow(c);
}

static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* ch : go->transform().children()) CollectSubtree(&ch->gameObject(), out);
}

void Runtime::DestroyTree(GameObject* root) {
    std::vector<GameObject*> nodes;
    nodes.swap(subtree_);  // reuse capacity; nested calls get their own
    nodes.clear();
    CollectSubtree(root, nodes);
    for (GameObject* go : nodes) go->destroying_ = true;
    // Index loops: a callback may add components to an object being destroyed.
    for (GameObject* go : nodes)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            c->destroying_ = true;
            StopRoutinesOf(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            SyncLive(c);
        }
    for (GameObject* go : nodes)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->awoken_) c->OnDestroy();
            StopRoutinesOf(c);
            UnregisterComponent(c);
            c->MarkDead();
        }
    if (Transform* p = root->transform().parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &root->transform()), sib.end());
        root->transform().parent_ = nullptr;
    }
    for (GameObject* go : nodes) go->MarkDead();
    // Free the objects in tree order (children before parents is not required:
    // hierarchy is not owning). Each scene gives up its dead objects in one
    // pass, where a search and an erase per object made tearing a whole scene
    // down quadratic. The dead objects in a scene are exactly these nodes: an
    // object dies only just above, and a nested call (from a callback) has
    // finished before this point; an object with a scene is in its list.
    for (GameObject* go : nodes) {
        Scene* s = go->scene_;
        if (!s || std::find(sweptScenes_.begin(), sweptScenes_.end(), s) != sweptScenes_.end()) continue;
        sweptScenes_.push_back(s);
        for (auto& object : s->objects_)
            if (!object->IsAlive()) static_cast<void>(object.release());  // freed below
        std::erase(s->objects_, nullptr);
    }
    sweptScenes_.clear();
    if (!(leaveMemory_ && tearingDown_))
        for (GameObject* go : nodes)
            if (go->scene_) delete go;
    nodes.clear();
    if (subtree_.capacity() < nodes.capacity()) subtree_.swap(nodes);
}

void Runtime::DestroyComponentNow(Component* c) {
    c->destroying_ = true;
    c->gameObject_->WakeLateUpdates();
    StopRoutinesOf(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    SyncLive(c);
    if (c->awoken_) c->OnDestroy();
    StopRoutinesOf(c);
    UnregisterComponent(c);
    c->MarkDead();
    GameObject* owner = c->gameObject_;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);  // destroys c
    ++owner->componentsVersion_;
}

void Runtime::FlushDestructionNow() {
    if (!delayed_.empty()) {
        for (size_t i = 0; i < delayed_.size();) {
            auto& d = delayed_[i];
            if (!d.token || !d.token->alive) { delayed_.erase(delayed_.begin() + i); continue; }
            if (time_.time + 1e-6 >= d.at) {
                DelayedDestroy item = d;
                delayed_.erase(delayed_.begin() + i);
                if (item.go) RequestDestroy(item.go, 0);
                else RequestDestroy(item.c, 0);
                continue;
            }
            ++i;
        }
    }
    // OnDestroy may request more destruction; a few rounds settle it.
    for (int round = 0; round < 8 && !destroyQueue_.empty(); ++round) {
        destroyBuffer_.swap(destroyQueue_);
        for (auto& d : destroyBuffer_) {
            if (!d.token || !d.token->alive) continue;
            if (d.go) DestroyTree(d.go);
            else DestroyComponentNow(d.c);
        }
        destroyBuffer_.clear();
    }
}

void Runtime::Step(float dt) {
    Runtime* saved = current_;
    const uint64_t savedSerial = currentSerial_;
    MakeCurrent();
    if (dt < 0) dt = 0;

    // 1. clocks
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    float scaled = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;
    scenes_.Tick();

    // 2. input
    RunHooks(Phase::Input);
    // 3. starts
    RunPendingStarts();

    // 4. fixed steps
    time_.fixedAccumulator += scaled;
    while (time_.fixedAccumulator + 1e-9 >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedTimeStep = true;
        ForEachLive(1, [](Component* c) { c->FixedUpdate(); });
        RunHooks(Phase::Physics);
        routines_->RunFixed();
        time_.inFixedTimeStep = false;
    }

    // 5. update
    RunPendingStarts();
    ForEachLive(2, [](Component* c) { c->Update(); });
    // 6. sequences
    routines_->RunFrame();
    // 7. animation
    RunHooks(Phase::Animation);
    // 8. late update
    ForEachLive(4, [](Component* c) { c->LateUpdate(); });
    // 9. tweens, camera, render
    RunHooks(Phase::Tween);
    RunHooks(Phase::Camera);
    RunHooks(Phase::Render);
    // 10. end-of-frame waits
    routines_->RunEndOfFrame();
    // 11. destruction, scene activation
    FlushDestruction();
    scenes_.ActivatePending();
    FlushDestruction();
    RunHooks(Phase::EndOfFrame);

    routines_->Compact();
    if (hooksRemoved_) {
        for (auto& list : hooks_) std::erase_if(list, [](const Hook& h) { return h.removed; });
        hooksRemoved_ = false;
    }
    if (holes_) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        for (auto& list : live_) list.clear();
        liveAdds_.clear();
        liveDirty_ = false;
        for (size_t i = 0; i < components_.size(); ++i) {
            components_[i]->registryIndex_ = i;
            if (components_[i]->inLive_) ListLive(static_cast<uint32_t>(i), ListedHooks(*components_[i]));
        }
        holes_ = false;
    }
    if (saved) MakeCurrent(saved, savedSerial);
    else MakeCurrent();
}

}  // namespace engine
