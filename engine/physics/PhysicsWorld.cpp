#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Triggers and queries count shapes that touch (the tolerance of b2TestOverlap).
constexpr float kTouchMargin = 10.0f * FLT_EPSILON;
// Rays given as endless are cut at this length.
constexpr float kLongestRay = 1.0e5f;
// Lists sized up front for a busy fight (both fighters and hundreds of pooled
// effects), so objects switching on mid-fight do not grow them.
constexpr size_t kRoomFor = 512;
// Body slots: twice the room (the table rebuilds when half full).
constexpr size_t kFewestBodySlots = 2 * kRoomFor;

// Body slot tables are told apart across worlds too, so a slot a collider
// or body remembers (Collider2D::bodySlotEpoch_, Rigidbody2D::slotEpoch_) is
// never taken for one of another world's.
#if defined(__SSE2__)
// The sweep's candidates by mask (bit j: lane j): the offsets of its set
// lanes, in order, each in the high half of a visit (two visits a vector,
// the rest zero), and how many.
struct VisitLanes {
    alignas(16) uint32_t offsets[8];
    uint32_t count;
};
constexpr auto kVisitLanes = [] {
    std::array<VisitLanes, 16> lanes{};
    for (uint32_t mask = 0; mask < 16; ++mask) {
        uint32_t n = 0;
        for (uint32_t lane = 0; lane < 4; ++lane)
            if (mask >> lane & 1) lanes[mask].offsets[2 * n++ + 1] = lane;
        lanes[mask].count = n;
    }
    return lanes;
}();
#endif

thread_local uint32_t g_lastEpoch = 0;
uint32_t NextEpoch() {
    if (++g_lastEpoch == 0) g_lastEpoch = 1;
    return g_lastEpoch;
}

// Colliders freed while contacts are being delivered (by any world of this
// thread: callbacks may step into another), so that sides held by pointer
// are known gone: the list of the world whose delivery began first, while
// one is under way (a plain pointer: read at every call of a delivery).
thread_local std::vector<const Collider2D*>* g_freed = nullptr;

// A side of an event under way is still there: not freed (then it may be
// read) and not marked dead, as a handle to it would tell. Asked before
// every call of a delivery; the list is nearly always empty.
bool NotFreed(const Collider2D* c) { return std::find(g_freed->begin(), g_freed->end(), c) == g_freed->end(); }
inline bool Alive(const Collider2D* c) { return (g_freed->empty() || NotFreed(c)) && c->IsAlive(); }

// Keeps a delivery's freed colliders in `list` for its lifetime, unless one
// is under way already; the list empties when the first delivery ends.
class DeliveryScope {
public:
    explicit DeliveryScope(std::vector<const Collider2D*>& list) {
        if (g_freed) return;
        g_freed = &list;
        owner_ = true;
    }
    ~DeliveryScope() {
        if (!owner_) return;
        g_freed->clear();
        g_freed = nullptr;
    }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

private:
    bool owner_ = false;
};

// Whether a contact with `other` passes a contact filter of `layers`
// (Component::SetContactLayers).
inline bool PassesFilter(uint32_t layers, const GameObject& other) {
    if (layers == Component::kAllLayers) return true;
    const int layer = other.layer();
    return layer < 0 || layer >= 32 || ((layers >> layer) & 1) != 0 || !other.CompareTag(GameObject::kUntagged);
}

// `yes` ? a : b, bit for bit, without a branch.
inline Vector2 Select(bool yes, Vector2 a, Vector2 b) {
    const uint64_t mask = uint64_t{0} - static_cast<uint64_t>(yes);
    return std::bit_cast<Vector2>((std::bit_cast<uint64_t>(a) & mask) | (std::bit_cast<uint64_t>(b) & ~mask));
}

bool IsStatic(const Rigidbody2D* body) { return !body || body->isStatic(); }

// The hooks an exit may call, and a stay.
constexpr uint8_t kExitHooks = Component::TriggerExit | Component::CollisionExit;
constexpr uint8_t kStayHooks = Component::TriggerStay | Component::CollisionStay;
constexpr uint8_t kAllHooks = Component::TriggerEnter | Component::TriggerStay | Component::TriggerExit |
                              Component::CollisionEnter | Component::CollisionStay | Component::CollisionExit;

bool ValidLayer(int l) { return l >= 0 && l < Layers::kCount; }

// Sorts [first, last), whose part before `mid` is nearly in order (last
// step's order) and whose rest (colliders that joined since) may be in any
// order, into two runs in order, [first, split) and [split, last), and
// returns split (the caller merges them as it reads them: no merged copy):
// the first part by insertion, the rest on its own. Should the first part
// turn out far from its order, the insertion gives up once its moves
// outgrow it and the run left is sorted with the rest.
template <class T, class Less> T* SortNearlySorted(T* first, T* mid, T* last, Less less) {
    const auto n = static_cast<size_t>(mid - first);
    const size_t budget = 4 * n + 64;
    size_t moves = 0;
    T* sorted = mid;  // [first, sorted) ends in order
    for (T* i = first + 1; i < mid; ++i) {
        T v = *i;
        T* j = i;
        for (; j > first && less(v, *(j - 1)); --j) *j = *(j - 1);
        *j = v;
        moves += static_cast<size_t>(i - j);
        if (moves > budget) {
            sorted = i + 1;
            break;
        }
    }
    if (sorted != last) std::sort(sorted, last, less);
    return sorted;
}

// Takes the holes (null) out of `v` in place, keeping the order of the
// rest, then sorts the entries from `sorted` on (those that joined since the
// last call) and merges them into the first ones, already in order: `v`
// ends in instance-id order. `sorted` counts entries, holes included.
template <class T> void CompactAndSortById(std::vector<T*>& v, size_t sorted, std::vector<T*>& merge) {
    // Every entry written at the next place, which advances past the others
    // (holes come as they left: a branch on each was often mispredicted).
    T** const list = v.data();
    const size_t n = v.size();
    size_t k = 0;
    for (size_t i = 0; i < sorted; ++i) {
        T* const x = list[i];
        list[k] = x;
        k += x != nullptr;
    }
    const size_t kept = k;
    for (size_t i = sorted; i < n; ++i) {
        T* const x = list[i];
        list[k] = x;
        k += x != nullptr;
    }
    v.resize(k);
    auto byId = [](const T* x, const T* y) { return x->GetInstanceID() < y->GetInstanceID(); };
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(kept);
    std::sort(mid, v.end(), byId);
    if (mid != v.begin() && mid != v.end() && byId(*mid, *(mid - 1))) {
        // Merged into the other list, which then takes v's place (no copy back).
        merge.resize(k);
        std::merge(v.begin(), mid, mid, v.end(), merge.begin(), byId);
        v.swap(merge);
    }
}

// The bodies' and the ranked colliders' lists keep id (creation) order with
// holes; a hole keeps the id of the last one there, in `ids` beside the list,
// and `place` is each one's index in the list (where it was, once it left).
// Puts `x` back: into its own hole if still there, else into a hole right
// where its id falls among the first `sorted` (the ids there stay in order
// with its own in the hole's place), else at the end.
template <class T>
void RejoinById(std::vector<T*>& list, std::vector<uint64_t>& ids, size_t sorted, size_t& holes, T* x,
                uint32_t T::*place) {
    const uint64_t id = x->GetInstanceID();
    const size_t own = x->*place;
    if (own < list.size() && ids[own] == id && !list[own]) {  // its own hole, still there
        list[own] = x;
        --holes;
        return;
    }
    const auto end = ids.begin() + static_cast<std::ptrdiff_t>(sorted);
    auto at = static_cast<size_t>(std::lower_bound(ids.begin(), end, id) - ids.begin());
    if (at == sorted || list[at]) --at;  // the hole before (wraps when at is 0)
    if (at < sorted && !list[at]) {
        list[at] = x;
        ids[at] = id;
        x->*place = static_cast<uint32_t>(at);
        --holes;
        return;
    }
    x->*place = static_cast<uint32_t>(list.size());
    list.push_back(x);
    ids.push_back(id);
}

// Those past `sorted` (joined since) merged in by id, the holes kept. They
// often come in order after the rest: then nothing moves.
template <class T>
void MergeJoinedById(std::vector<T*>& list, std::vector<uint64_t>& ids, size_t sorted,
                     std::vector<std::pair<uint64_t, T*>>& joined, std::vector<T*>& merge,
                     std::vector<uint64_t>& mergeIds, uint32_t T::*place) {
    const auto from = static_cast<std::ptrdiff_t>(sorted ? sorted - 1 : 0);
    if (std::is_sorted(ids.begin() + from, ids.end())) return;
    joined.clear();
    for (size_t i = sorted; i < list.size(); ++i) joined.emplace_back(ids[i], list[i]);
    std::sort(joined.begin(), joined.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    merge.resize(list.size());
    mergeIds.resize(list.size());
    size_t i = 0, j = 0;
    for (size_t k = 0; k < list.size(); ++k) {
        const bool joins = i == sorted || (j < joined.size() && joined[j].first < ids[i]);
        if (joins) {
            mergeIds[k] = joined[j].first;
            merge[k] = joined[j++].second;
        } else {
            mergeIds[k] = ids[i];
            merge[k] = list[i++];
        }
        if (merge[k]) merge[k]->*place = static_cast<uint32_t>(k);
    }
    list.swap(merge);
    ids.swap(mergeIds);
}

// The holes closed up, every place and id written again.
template <class T>
void CompactById(std::vector<T*>& list, std::vector<uint64_t>& ids, size_t sorted, std::vector<T*>& merge,
                 uint32_t T::*place) {
    CompactAndSortById(list, sorted, merge);
    ids.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->*place = static_cast<uint32_t>(i);
        ids[i] = list[i]->GetInstanceID();
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime) {
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), ~0u);
    // Room for a busy fight up front, so steps and objects switching on do not grow the buffers.
    for (auto* v : {&touching_, &current_}) v->reserve(kRoomFor);
    for (auto* v : {&touchingData_, &currentData_}) v->reserve(kRoomFor);
    // Filled in place (see PairTests).
    found_.resize(kRoomFor);
    for (auto* v : {&visits_, &solidTests_}) v->resize(kRoomFor);
    foundContacts_.resize(kRoomFor);
    solid_.reserve(kRoomFor);
    for (auto* v : {&colliders_, &ranked_, &mergeColliders_, &resting_}) v->reserve(kRoomFor);
    boxGroups_.reserve(kRoomFor);
    for (auto* v : {&bodies_, &mergeBodies_}) v->reserve(kRoomFor);
    for (auto* v : {&bodyIds_, &mergeBodyIds_, &rankIds_, &mergeRankIds_}) v->reserve(kRoomFor);
    bodyBits_.reserve((kRoomFor + 63) / 64);
    joinedRanks_.reserve(kRoomFor);
    joinedBodies_.reserve(kRoomFor);
    rankCount_.reserve(2 * (kRoomFor + 1));
    boxWalk_.reserve(kRoomFor);
    boxCircles_.reserve(kRoomFor);
    foundScratch_.reserve(kRoomFor);
    boxes_.reserve(kRoomFor);
    events_.reserve(kRoomFor);
    exitSides_.reserve(kRoomFor);
    pendingSides_.reserve(64);
    sweep_.reserve(kRoomFor);
    sweepMerge_.reserve(kRoomFor);
    sweepBounds_.reserve(3 * (kRoomFor + kSweepLanes));
    boxMerge_.reserve(kRoomFor);
    sortKeys_.reserve(kRoomFor);
    pending_.reserve(64);
    owedExits_.resize(64);
    freed_.reserve(64);
    hits_.reserve(64);
    // A particle burst's circles (OverlapCirclesAll).
    for (auto* v : {&circleHits_, &circleHitsByCircle_}) v->reserve(1024);
    circleBoxes_.reserve(1024);
    circleReach_.reserve(kRoomFor);
    circleStart_.reserve(1025);
    groups_.reserve(kGroups);
    bodySlots_.assign(kFewestBodySlots, BodySlot{nullptr, nullptr});
    slotEpoch_ = NextEpoch();
    hook_ = runtime_.AddHook(Phase::Physics, [this] { Step(runtime_.time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    runtime_.RemoveHook(hook_);
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        c->transform().Watch(-1);
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->contactSerial_ = 0;
    }
    for (Rigidbody2D* b : bodies_)
        if (b) b->world_ = nullptr;
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Warn("layer collision setting ignored: layers {} and {} must be 0 to {}", layerA, layerB,
                  Layers::kCount - 1);
        return;
    }
    pairsHold_ = false;
    if (ignore) {
        layerMasks_[layerA] &= ~(1u << layerB);
        layerMasks_[layerB] &= ~(1u << layerA);
    } else {
        layerMasks_[layerA] |= 1u << layerB;
        layerMasks_[layerB] |= 1u << layerA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (layerMasks_[layerA] & (1u << layerB)) == 0;
}

bool PhysicsWorld::LayersMeet(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (layerMasks_[a] & (1u << b)) != 0;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider2D* c) {
    if (c->world_) return;
    pairsHold_ = false;
    // Many leave and join between steps (objects switched off and on): the
    // holes they leave are closed here before they outnumber the colliders.
    if (holes_ > 64 && 2 * holes_ > colliders_.size()) {
        const size_t settledLeft = static_cast<size_t>(
            std::count_if(colliders_.begin(), colliders_.begin() + static_cast<std::ptrdiff_t>(settled_),
                          [](const Collider2D* x) { return x != nullptr; }));
        std::erase(colliders_, nullptr);
        for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->index_ = static_cast<uint32_t>(i);
        settled_ = settledLeft;
        holes_ = 0;
        indexValid_ = false;  // boxes_ no longer follow colliders_
    }
    c->index_ = static_cast<uint32_t>(colliders_.size());
    colliders_.push_back(c);
    // As the body list (see AddBody): pooled objects stay off for long, and
    // closing up voids every hole's place.
    if (rankHoles_ > 64 && 4 * rankHoles_ > 3 * ranked_.size()) RankColliders(true);
    RejoinById(ranked_, rankIds_, rankedSorted_, rankHoles_, c, &Collider2D::rank_);  // see rankIds_
    c->transform().Watch(+1);
    c->world_ = this;
    c->body_ = nullptr;
    c->active_ = false;  // joins the contacts at the next step
    c->contactSerial_ = 0;
    c->shapeBuilt_ = false;  // its transforms were not watched while it was out
}

void PhysicsWorld::RemoveCollider(Collider2D* c, bool report) {
    if (c->world_ != this) return;
    pairsHold_ = false;
    // A hole keeps the others' places (and so their boxes) until the next step.
    colliders_[c->index_] = nullptr;
    ++holes_;
    ranked_[c->rank_] = nullptr;
    ++rankHoles_;
    if (c->index_ < boxes_.size() && boxes_[c->index_].c == c) boxes_[c->index_].c = nullptr;
    c->transform().Watch(-1);
    c->world_ = nullptr;
    c->body_ = nullptr;
    c->active_ = false;

    // Its contacts end now; those already announced get their exit (in pair
    // order). Outside a callback an exit goes out at once: when no object of
    // the thread may hear one, none is made. Inside one, a component that
    // hears it may yet be attached before it goes out: it is only owed.
    if (c->contactSerial_ == contactSerial_) {
        // Whether exits are kept at all is asked once; then one test a
        // contact, not one per flag: an exit is made (or owed) only of a
        // contact not yet ended whose enter went out.
        const bool keep = report && (delivering_ || GameObject::AnyMayHear(kExitHooks));
        if (keep && !GameObject::AnyMayHear(kExitHooks)) {
            // Owed (the common case: switched off by a callback, on a thread
            // where nothing hears exits): each contact is written past the
            // owed ones and counted only if owed, as which are is mixed (a
            // branch on it is missed about every other contact). Its contacts
            // are touching_'s pairs: room for all of them, asked once.
            size_t owed = owedCount_;  // kept apart: the list's stores could alias the member
            if (owedExits_.size() < owed + touchingCount_) owedExits_.resize(owed + touchingCount_);
            for (int32_t i = c->contacts_; i >= 0;) {
                Pair& p = touching_[static_cast<size_t>(i)];
                owedExits_[owed] = i;
                i = p.a == c ? p.nextA : p.nextB;
                owed += p.announced & !p.ended;
                p.ended = true;
            }
            owedCount_ = static_cast<uint32_t>(owed);
        } else {
            for (int32_t i = c->contacts_; i >= 0;) {
                const auto index = static_cast<size_t>(i);
                Pair& p = touching_[index];
                i = p.a == c ? p.nextA : p.nextB;
                const bool exits = keep & p.announced & !p.ended;
                p.ended = true;
                if (exits) AddExit(p, touchingData_[index], pending_, pendingSides_);
            }
        }
    }
    c->contactSerial_ = 0;
    // Inside a callback the exits wait until that callback's event is delivered.
    if (!delivering_ && HasPending()) DrainPending();
}

void PhysicsWorld::NoteFreed(const Collider2D* c) {
    if (g_freed) g_freed->push_back(c);
}

void PhysicsWorld::DrainPending() {
    if (!HasPending()) return;
    if (!GameObject::AnyMayHear(kExitHooks)) {  // none could call anything
        pending_.clear();
        pendingSides_.clear();
        owedCount_ = 0;
        return;
    }
    if (owedCount_ != 0) {
        // Made before any exit was heard, they come first (rare: once a thread's first such component joins).
        const size_t owed = owedCount_;
        pending_.insert(pending_.begin(), owed, Event{});
        pendingSides_.insert(pendingSides_.begin(), owed, Sides{});
        for (size_t k = owed; k < pending_.size(); ++k) pending_[k].pair += static_cast<int32_t>(owed);
        for (size_t k = 0; k < owed; ++k) {
            const auto index = static_cast<size_t>(owedExits_[k]);
            const Pair& p = touching_[index];
            pending_[k] = MakeEvent(p, EventType::Exit, static_cast<int32_t>(k));
            pendingSides_[k] = {p.a, p.b, touchingData_[index]};
        }
        owedCount_ = 0;
    }
    const DeliveryScope scope(freed_);
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (!MayHear(pending_[i], pendingSides_[static_cast<size_t>(pending_[i].pair)])) continue;
        const Event e = pending_[i];  // delivery may append to the lists
        const Sides sides = pendingSides_[static_cast<size_t>(e.pair)];
        Deliver(e, sides.data, sides.a, sides.b);
    }
    pending_.clear();
    pendingSides_.clear();
}

size_t PhysicsWorld::HomeSlot(const GameObject* go) const {
    // The product's high bits: its low bits only mirror the address's.
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(go) >> 4) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> (64 - std::countr_zero(bodySlots_.size()))) & (bodySlots_.size() - 1);
}

size_t PhysicsWorld::SlotOf(const GameObject* go) const {
    const size_t mask = bodySlots_.size() - 1;
    for (size_t i = HomeSlot(go);; i = (i + 1) & mask) {
        const BodySlot& s = bodySlots_[i];
        if (s.object == go || (!s.object && !s.body)) return i;  // found, or never used
    }
}

void PhysicsWorld::GrowBodySlots() {
    // Rebuilt without the tombstones, sized for the bodies there are: bodies
    // come and go as objects switch on and off, which must not grow it.
    size_t size = kFewestBodySlots;
    while (size < 4 * (bodies_.size() + 1)) size *= 2;
    std::vector<BodySlot> old;
    old.swap(bodySlots_);
    slotEpoch_ = NextEpoch();  // the slots colliders remember are void
    bodySlots_.assign(size, BodySlot{nullptr, nullptr});
    bodySlotsUsed_ = 0;
    for (const BodySlot& s : old) {
        if (!s.object) continue;
        const size_t at = SlotOf(s.object);
        bodySlots_[at] = s;
        s.body->slot_ = static_cast<uint32_t>(at);
        s.body->slotEpoch_ = slotEpoch_;
        ++bodySlotsUsed_;
    }
}

void PhysicsWorld::AddBody(Rigidbody2D* b) {
    if (b->world_) return;
    pairsHold_ = false;
    // Its colliders may be among the boxes that answer queries; they leave them.
    // (A body that leaves puts none in: colliders out of the boxes are looked at anew.)
    if (!b->simulated_) SimulationChanged();
    // Closing the holes up voids the place of every body away (pooled
    // objects stay off for long): it waits until they are three in four.
    if (bodyHoles_ > 64 && 4 * bodyHoles_ > 3 * bodies_.size()) SortBodies(true);
    RejoinById(bodies_, bodyIds_, bodiesSorted_, bodyHoles_, b, &Rigidbody2D::index_);  // see bodyIds_
    SetBodyBit(b->index_, true);
    b->world_ = this;
    const GameObject* go = &b->gameObject();
    if (2 * (bodySlotsUsed_ + 1) > bodySlots_.size()) GrowBodySlots();
    // Back to the home slot it left (most objects switched off and on): its
    // tombstone starts the probe, so the object has no other slot (one would
    // come before it) and it is the first tombstone, where the probe below
    // would put it.
    const size_t home = HomeSlot(go);
    if (b->slotEpoch_ == slotEpoch_ && b->slot_ == home && bodySlots_[home].body == b && !bodySlots_[home].object) {
        bodySlots_[home].object = go;
        return;
    }
    // Its own slot, else the first tombstone on the way (objects switched off
    // and on come back there), else the free slot where the probe ended.
    const size_t at = SlotOf(go);
    if (bodySlots_[at].object == go) {
        Log::Warn("object '{}' has more than one 2D body; the first one is used", go->name());
        return;
    }
    const size_t tomb = FirstTombstoneBefore(go, at);
    if (tomb == at) ++bodySlotsUsed_;
    bodySlots_[tomb] = {go, b};
    b->slot_ = static_cast<uint32_t>(tomb);
    b->slotEpoch_ = slotEpoch_;
}

size_t PhysicsWorld::FirstTombstoneBefore(const GameObject* go, size_t end) const {
    const size_t mask = bodySlots_.size() - 1;
    for (size_t i = HomeSlot(go); i != end; i = (i + 1) & mask)
        if (!bodySlots_[i].object) return i;
    return end;
}

void PhysicsWorld::SortBodies(bool compact) {
    if (compact) {
        CompactById(bodies_, bodyIds_, bodiesSorted_, mergeBodies_, &Rigidbody2D::index_);
        bodyHoles_ = 0;
    } else {
        MergeJoinedById(bodies_, bodyIds_, bodiesSorted_, joinedBodies_, mergeBodies_, mergeBodyIds_, &Rigidbody2D::index_);
    }
    bodiesSorted_ = bodies_.size();
    bodyBits_.assign((bodies_.size() + 63) / 64, 0);
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]) bodyBits_[i / 64] |= uint64_t{1} << (i % 64);
}

void PhysicsWorld::RankColliders(bool compact) {
    if (compact) {
        CompactById(ranked_, rankIds_, rankedSorted_, mergeColliders_, &Collider2D::rank_);
        rankHoles_ = 0;
    } else {
        if (rankedSorted_ == ranked_.size()) return;
        MergeJoinedById(ranked_, rankIds_, rankedSorted_, joinedRanks_, mergeColliders_, mergeRankIds_, &Collider2D::rank_);
    }
    rankedSorted_ = ranked_.size();
}

void PhysicsWorld::RemoveBody(Rigidbody2D* b) {
    if (b->world_ != this) return;
    pairsHold_ = false;
    bodies_[b->index_] = nullptr;  // a hole keeps the others in order
    SetBodyBit(b->index_, false);
    ++bodyHoles_;
    b->world_ = nullptr;
    // The slot it was put in, while that still holds it (an object has one
    // slot at most), else the object's own on its probe.
    const GameObject* go = &b->gameObject();
    const bool kept = b->slotEpoch_ == slotEpoch_ && bodySlots_[b->slot_].object == go;
    BodySlot& slot = bodySlots_[kept ? b->slot_ : SlotOf(go)];
    if (slot.body == b) slot.object = nullptr;  // a tombstone: the body stays set so probes go on
}

Rigidbody2D* PhysicsWorld::BodyOf(const Collider2D& c) const {
    // The slot where the collider's own object was found last: while it still
    // holds that object (slots move only when the table is rebuilt), its body
    // is the answer, whatever joined or left elsewhere, and whether the
    // collider is registered or not (it may have left and come back). A body
    // found on a parent, or none, is looked up again (reparenting).
    if (c.bodySlotEpoch_ == slotEpoch_) {
        const BodySlot& s = bodySlots_[c.bodySlot_];
        if (s.object == &c.gameObject()) return s.body;
    }
    return FindBody(c);
}

// Inline: every collider asks at every step, nearly always answered by its slot.
[[gnu::always_inline]] inline Rigidbody2D* PhysicsWorld::LookUpBody(Collider2D& c) {
    if (c.bodySlotEpoch_ == slotEpoch_ && bodySlots_[c.bodySlot_].object == &c.gameObject())
        return bodySlots_[c.bodySlot_].body;
    return LookUpBodyAgain(c);
}

Rigidbody2D* PhysicsWorld::LookUpBodyAgain(Collider2D& c) {
    size_t own = SIZE_MAX;
    Rigidbody2D* body = FindBody(c, &own);
    c.bodySlotEpoch_ = own == SIZE_MAX ? 0 : slotEpoch_;
    c.bodySlot_ = own == SIZE_MAX ? 0 : static_cast<uint32_t>(own);
    return body;
}

Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& c, size_t* ownSlot) const {
    if (bodies_.empty()) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        const size_t at = SlotOf(&t->gameObject());
        const BodySlot& s = bodySlots_[at];
        if (!s.object) continue;
        if (ownSlot && t == &c.transform()) *ownSlot = at;
        return s.body;
    }
    return nullptr;
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    stats_.queryBuilds = 0;
    Integrate(dt);
    if (pairsHold_ && pairsStamp_ == Transform::changes()) {
        ReusePairs();
    } else {
        Sync();
        pairsStamp_ = Transform::changes();
        pairsHold_ = true;
        FindPairs();
    }
    Resolve();
    Diff();
    Dispatch();
}

void PhysicsWorld::Integrate(float dt) {
    // In creation order: a body moved before one on a child object carries it along.
    // Holes keep the order (those who left and came back fill theirs).
    if (bodiesSorted_ != bodies_.size()) SortBodies(false);
    // Moving a transform calls nothing back: no body joins or leaves meanwhile.
    for (size_t w = 0; w < bodyBits_.size(); ++w)
        for (uint64_t word = bodyBits_[w]; word; word &= word - 1) {
            Rigidbody2D* b = bodies_[w * 64 + static_cast<size_t>(std::countr_zero(word))];
            if (!b->simulated_ || b->bodyType_ == RigidbodyType2D::Static) continue;
            bool freezeX = HasConstraint(b->constraints_, RigidbodyConstraints2D::FreezePositionX);
            bool freezeY = HasConstraint(b->constraints_, RigidbodyConstraints2D::FreezePositionY);
            Transform& tf = *b->transform_;
            Vector3 pos = tf.position();
            Vector2 next{pos.x, pos.y};
            if (b->hasMoveTarget_) {
                b->hasMoveTarget_ = false;
                next = b->moveTarget_;
            } else {
                // Dynamic and kinematic bodies come mixed: the fallen velocity
                // is taken by a select, not a branch (missed half the time).
                const Vector2 fallen = b->velocity_ + gravity_ * (b->gravityScale_ * dt);
                b->velocity_ = Select(b->bodyType_ == RigidbodyType2D::Dynamic, fallen, b->velocity_);
                next += b->velocity_ * dt;
            }
            if (freezeX) {
                b->velocity_.x = 0;
                next.x = pos.x;
            }
            if (freezeY) {
                b->velocity_.y = 0;
                next.y = pos.y;
            }
            if (next.x != pos.x || next.y != pos.y) tf.SetPosition({next.x, next.y, pos.z});
        }
}

void PhysicsWorld::Sync() {
    // Per group, only the entries of the groups in `used` hold (each set
    // at its group's first box): a fight uses a few of the 33.
    int counts[kGroups];
    uint64_t used = 0;
    resting_.clear();
    if (rankedSorted_ != ranked_.size()) RankColliders(false);  // only when some joined since
    // Each active collider's box made as it is walked (its shape brought
    // up to date), in the list's order (the last step's box order, those
    // that joined since after), into boxMerge_; PlaceGroup puts them in
    // order. boxMerge_ and boxGroups_ only grow: entries zero-filled only to be written over cost each step.
    if (boxMerge_.size() < colliders_.size()) boxMerge_.resize(colliders_.size());
    if (boxGroups_.size() < colliders_.size()) boxGroups_.resize(colliders_.size());
    if (boxCircles_.size() < colliders_.size()) boxCircles_.resize(colliders_.size());
    if (boxWalk_.size() < colliders_.size()) boxWalk_.resize(colliders_.size());
    // The holes of those that left closed up first, without a branch per
    // entry (they come mixed: a test of each in the walk was mispredicted
    // about every other hole). The list is laid out anew below, so nothing
    // reads a collider's index_ meanwhile.
    Collider2D** const list = colliders_.data();
    const size_t settled = std::min(settled_, colliders_.size());
    size_t listed = colliders_.size();
    size_t settledListed = settled;
    if (holes_ != 0) {  // none in a steady fight
        listed = 0;
        for (size_t i = 0; i < settled; ++i) {
            Collider2D* const c = list[i];
            list[listed] = c;
            listed += c != nullptr;
        }
        settledListed = listed;
        for (size_t i = settled; i < colliders_.size(); ++i) {
            Collider2D* const c = list[i];
            list[listed] = c;
            listed += c != nullptr;
        }
    }
    uint32_t active = 0;
    for (size_t i = 0; i < listed; ++i) {
        Collider2D* c = list[i];
        c->body_ = LookUpBody(*c);
        c->active_ = !c->body_ || c->body_->simulated_;
        if (!c->active_) {
            resting_.push_back(c);
            continue;
        }
        const WorldShape& shape = c->CurrentShape();  // built again only when it changed
        int layer = c->gameObject().layer();
        const auto g = static_cast<uint8_t>(ValidLayer(layer) ? layer : kGroups - 1);
        c->group_ = g;
        if (!(used >> g & 1)) {
            used |= uint64_t{1} << g;
            counts[g] = 0;
            groupSettled_[g] = 0;
        }
        ++counts[g];
        // Those laid out last time come first in their group, nearly in order.
        groupSettled_[g] += i < settledListed;
        boxGroups_[active] = g;
        // Taken while the collider's lines are at hand (the sweep read them
        // again from every collider).
        boxCircles_[active] = CircleOf(shape, c->rank_);
        PutBox(*c, boxMerge_[active++]);
    }
    // Only the groups with boxes are laid out (a fight uses a few of the 33).
    groupMask_ = used;
    groups_.clear();
    int fill[kGroups];
    int start = 0;
    for (uint64_t m = used; m; m &= m - 1) {
        const int g = std::countr_zero(m);
        groups_.push_back(g);
        groupBegin_[g] = fill[g] = start;
        start += counts[g];
        groupEnd_[g] = start;
    }
    boxes_.resize(active);
    // Each group's keys at its place, in the walk's order.
    if (sortKeys_.size() < active) sortKeys_.resize(active);  // only grows, as the sweep's lists
    for (uint32_t k = 0; k < active; ++k) sortKeys_[static_cast<size_t>(fill[boxGroups_[k]]++)] = {boxMerge_[k].minX, k};
    // The boxes and shapes serve queries until something they hold
    // changes (only the stamps of groups with boxes are read).
    const uint64_t now = Transform::changes();
    for (const int g : groups_) {
        groupStamp_[g] = now;
        const auto at = static_cast<size_t>(groupBegin_[g]);
        if (counts[g] != 1) {
            PlaceGroup(g, sortKeys_.data() + at, boxMerge_.data(), boxWalk_.data());
            continue;
        }
        // A box alone in its group (most of a two-fighter fight's) is in
        // order: put as PlaceGroup would, without its keys.
        const Box& b = boxMerge_[sortKeys_[at].box];
        boxes_[at] = b;
        boxWalk_[at] = sortKeys_[at].box;
        groupWidth_[g] = std::max(0.0f, b.maxX - b.minX);
        colliders_[at] = b.c;
        b.c->index_ = static_cast<uint32_t>(at);
        groupSettled_[g] = 1;
    }
    size_t k = boxes_.size();
    for (Collider2D* c : resting_) {
        colliders_[k] = c;
        c->index_ = static_cast<uint32_t>(k++);
    }
    colliders_.resize(k);
    settled_ = k;
    holes_ = 0;
    layersStamp_ = now;
    layersContacts_ = Component::contactChanges();
    indexSimulation_ = simulationChanges_;
    indexValid_ = true;
    stats_.colliders = static_cast<int>(colliders_.size());
    stats_.bodies = static_cast<int>(bodies_.size() - bodyHoles_);
}

inline void PhysicsWorld::PutBox(Collider2D& c, Box& box) {
    // Grown by more than any touching distance, so every pair that can touch overlaps.
    const float grow = contactOffset_ + 1e-3f;
    const b2AABB& b = c.aabb_;
    Rigidbody2D* body = c.body_;
    const auto flags = static_cast<uint8_t>((c.isTrigger_ ? kTriggerBox : 0) | (IsStatic(body) ? kStaticBox : 0) |
                                            (body && body->isDynamic() ? kDynamicBox : 0));
    box = {b.lowerBound.x - grow, b.upperBound.x + grow, b.lowerBound.y - grow, b.upperBound.y + grow,
           c.rank_, flags, &c, body};
}

inline const WorldShape& PhysicsWorld::ShapeOf(const Box& b) { return b.c->shape_; }

inline PhysicsWorld::BoxCircle PhysicsWorld::CircleOf(const WorldShape& shape, uint32_t rank) {
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    return {shape.vertices()[0].x, shape.vertices()[0].y, shape.count() == 1 ? shape.radius() : kNone, rank};
}

void PhysicsWorld::PlaceGroup(int g, SortKey* keys, const Box* from, uint32_t* walk) {
    const auto begin = static_cast<size_t>(groupBegin_[g]);
    const size_t n = static_cast<size_t>(groupEnd_[g]) - begin;
    // A group of one box (most of a two-fighter fight's) has its order.
    const SortKey* const end = keys + n;
    const SortKey* const split =
        n > 1 ? SortNearlySorted(keys, keys + groupSettled_[g], keys + n,
                                 [](const SortKey& x, const SortKey& y) { return x.minX < y.minX; })
              : end;
    // The list follows the boxes (holes where colliders left), so next
    // step's boxes come nearly sorted.
    Box* out = boxes_.data() + begin;
    float width = 0;
    const auto put = [&](size_t k, const SortKey& key) {
        const Box& b = from[key.box];
        out[k] = b;
        if (walk) walk[begin + k] = key.box;
        width = std::max(width, b.maxX - b.minX);
        colliders_[begin + k] = b.c;
        if (b.c) b.c->index_ = static_cast<uint32_t>(begin + k);
    };
    if (split == end) {
        for (size_t k = 0; k < n; ++k) put(k, keys[k]);
    } else {
        // The two runs merged as they are read (a key of the second run
        // first only when its minX is lower, as std::merge takes them).
        // Which run gives the next key is as good as random: it is picked
        // by selects, not a branch.
        const SortKey* first = keys;
        const SortKey* second = split;
        for (size_t k = 0; k < n; ++k) {
            // Keys to compare, one of a run left standing in for an exhausted one.
            const SortKey* const y = second != end ? second : first;
            const SortKey* const x = first != split ? first : y;
            const bool fromSecond = (second != end) & ((first == split) | (y->minX < x->minX));
            const SortKey* const key = fromSecond ? second : first;
            put(k, *key);
            second += fromSecond;
            first += !fromSecond;
        }
    }
    groupWidth_[g] = width;
    groupSettled_[g] = static_cast<int>(n);
}

void PhysicsWorld::LayOut(int g) {
    // Sorted as 8-byte keys, then the boxes gathered in their order (a box
    // is 40 bytes: objects fired again jump far in the order), from a copy.
    const auto begin = static_cast<size_t>(groupBegin_[g]);
    const size_t n = static_cast<size_t>(groupEnd_[g]) - begin;
    if (boxMerge_.size() < n) boxMerge_.resize(n);
    if (sortKeys_.size() < n) sortKeys_.resize(n);
    for (size_t k = 0; k < n; ++k) {
        boxMerge_[k] = boxes_[begin + k];
        sortKeys_[k] = {boxMerge_[k].minX, static_cast<uint32_t>(k)};
    }
    PlaceGroup(g, sortKeys_.data(), boxMerge_.data(), nullptr);
}

bool PhysicsWorld::Refit(uint64_t groups) {
    // Reactions after a step move a few colliders; the others' boxes hold.
    // A collider that changed layer, or whose body may have stopped being
    // simulated, puts the layout in question: false, and Sync lays it out
    // again. (A body that left changes nothing here: its colliders stay
    // eligible. One found anew only after a move or a reparenting, which
    // the shape's stamp shows.)
    if (simulationChanges_ != indexSimulation_) return false;
    const uint64_t now = Transform::changes();
    // The list follows the boxes (a hole where a collider left, as in its
    // box) while the boxes hold: its pointers are read, not the boxes.
    Collider2D* const* const list = colliders_.data();
    if (layersStamp_ != now) {
        // A layer is set only with a contact change noted: while none was,
        // every box is still in its collider's group.
        if (layersContacts_ != Component::contactChanges()) {
            for (size_t k = 0; k < boxes_.size(); ++k) {
                const Collider2D* c = list[k];
                if (!c) continue;  // left since
                const int layer = c->gameObject().layer();
                if ((ValidLayer(layer) ? layer : kGroups - 1) != c->group_) return false;
            }
            layersContacts_ = Component::contactChanges();
        }
        layersStamp_ = now;
    }
    uint64_t moved = 0;
    for (uint64_t m = groups; m; m &= m - 1) {
        const int g = std::countr_zero(m);
        const uint64_t built = groupStamp_[g];
        groupStamp_[g] = now;
        const auto end = static_cast<size_t>(groupEnd_[g]);
        for (auto k = static_cast<size_t>(groupBegin_[g]); k < end; ++k) {
            Collider2D* c = list[k];
            if (!c) continue;
            // A shape built since the boxes (a push of the step) is not in them.
            if (c->shapeStamp_ <= built && c->ShapeHolds()) continue;
            Rigidbody2D* body = LookUpBody(*c);
            if (body && !body->simulated_) return false;
            c->body_ = body;
            c->CurrentShape();
            Box& box = boxes_[k];
            PutBox(*c, box);
            moved |= uint64_t{1} << g;
            groupWidth_[g] = std::max(groupWidth_[g], box.maxX - box.minX);  // still a bound
        }
    }
    // A few boxes moved, most not far: each group's boxes are put back in
    // order by insertion, in place (LayOut would copy every box of the group
    // twice), the list following them. Past as many moves as LayOut's own
    // insertion allows, the group is laid out instead.
    const auto follow = [this](Box* at) {
        const auto k = static_cast<size_t>(at - boxes_.data());
        colliders_[k] = at->c;
        if (at->c) at->c->index_ = static_cast<uint32_t>(k);
    };
    for (uint64_t m = moved; m; m &= m - 1) {
        const int g = std::countr_zero(m);
        Box* const first = boxes_.data() + groupBegin_[g];
        Box* const last = boxes_.data() + groupEnd_[g];
        const auto budget = 4 * (last - first) + 64;
        std::ptrdiff_t moves = 0;
        for (Box* i = first + 1; i < last; ++i) {
            if (!(i->minX < (i - 1)->minX)) continue;
            if (moves > budget) {
                LayOut(g);
                break;
            }
            const Box v = *i;
            Box* j = i;
            for (; j > first && v.minX < (j - 1)->minX; --j) {
                *j = *(j - 1);
                follow(j);
            }
            *j = v;
            follow(j);
            moves += i - j;
        }
    }
    return true;
}

void PhysicsWorld::FindPairs() {
    const size_t n = SweepAll();
    // Pair order: creation order of the lower collider, then of the other,
    // i.e. by the two ranks (see RankColliders): two stable counting sorts,
    // by the upper rank, then by the lower (a pass over the pairs each,
    // whatever the ids; an insertion of each collider's few pairs after
    // the second was mispredicted at about every other pair).
    if (n < 32) {
        std::sort(found_.begin(), found_.begin() + static_cast<std::ptrdiff_t>(n),
                  [](const Found& x, const Found& y) { return x.Order() < y.Order(); });
    } else {
        const size_t ranks = ranked_.size() + 1;
        rankCount_.assign(2 * ranks, 0);
        uint32_t* const byUpper = rankCount_.data();
        uint32_t* const byLower = byUpper + ranks;
        Found* const found = found_.data();
        for (size_t k = 0; k < n; ++k) {
            ++byUpper[found[k].upper + 1];
            ++byLower[found[k].lower + 1];
        }
        for (size_t r = 1; r < ranks; ++r) {
            byUpper[r] += byUpper[r - 1];
            byLower[r] += byLower[r - 1];
        }
        // Only grows, as the sweep's lists: every entry up to n is written.
        if (foundScratch_.size() < n) foundScratch_.resize(n);
        Found* const scratch = foundScratch_.data();
        for (size_t k = 0; k < n; ++k) scratch[byUpper[found[k].upper]++] = found[k];
        for (size_t k = 0; k < n; ++k) found[byLower[scratch[k].lower]++] = scratch[k];
    }
    // The pairs written once, in order, from the colliders and the ids by
    // rank (no box or collider is looked at), by place through pointers: a
    // push per pair read the list's ends again after each store.
    if (current_.size() < n) current_.resize(n);
    if (currentData_.size() < n) currentData_.resize(n);
    solid_.resize(n);  // room for all, cut to the solid ones after
    Collider2D* const* const colliders = ranked_.data();  // every collider with a box of the step is there
    const uint64_t* const ids = rankIds_.data();
    const ContactData* const contacts = foundContacts_.data();
    Pair* const out = current_.data();
    ContactData* const outData = currentData_.data();
    uint32_t* const solid = solid_.data();
    size_t solids = 0;
    const Found* const ordered = found_.data();
    for (size_t k = 0; k < n; ++k) {
        const Found& f = ordered[k];
        // Every pair written to solid_, the count advancing by its kind
        // (trigger and solid pairs come mixed in pair order).
        const bool trigger = f.contact == kTriggerContact;
        solid[solids] = static_cast<uint32_t>(k);
        solids += !trigger;
        out[k] = {ids[f.lower], ids[f.upper], colliders[f.lower], colliders[f.upper], -1, -1, false, false, 0, 0,
                  trigger ? Kind::Trigger : Kind::Collision};
        outData[k] = contacts[f.contact];
    }
    solid_.resize(solids);
    currentCount_ = n;
}

uint64_t PhysicsWorld::MeetsOf(int group) const {
    // Bit h: whether boxes of `group` and of group h meet (the last group meets all).
    if (group == kGroups - 1) return ~uint64_t{0};
    return uint64_t{layerMasks_[group]} | (uint64_t{1} << (kGroups - 1));
}

// The pair tests of one sweep, over the candidates it visited. Which
// candidate passes a filter, and which pair touches, follow no pattern (a
// branch on each was mispredicted about every other time): each candidate
// is written, as its two boxes, to the list of trigger pairs (in place of
// the candidates) and to that of solid ones, the lists advancing by
// whether it goes there; then each list's shapes are tested, every pair
// written to found_, the count advancing by whether it touches. found_
// ends in no particular order (FindPairs sorts it).
// The lists are held as plain pointers, which the compiler keeps in
// registers (members would be read again after every store).
struct PhysicsWorld::PairTests {
    PhysicsWorld& world;
    const Box* const boxes = world.boxMerge_.data();

    // By a candidate's two flags (the first's in the high three bits), the
    // list it goes to, the body test aside: two static colliders never
    // meet, nor two solid ones of no dynamic body.
    static constexpr uint8_t kAsTrigger = 1, kAsSolid = 2;
    static constexpr std::array<uint8_t, 64> kTestOf = [] {
        std::array<uint8_t, 64> tests{};
        for (uint8_t x = 0; x < 8; ++x)
            for (uint8_t y = 0; y < 8; ++y)
                if (!(x & y & kStaticBox) && ((x | y) & (kTriggerBox | kDynamicBox)) != 0)
                    tests[x << 3 | y] = (x | y) & kTriggerBox ? kAsTrigger : kAsSolid;
        return tests;
    }();

    // The pairs of the `count` candidates that touch, into found_; returns how many.
    size_t operator()(const SweepBox* s, Visit* visits, size_t count) {
        world.stats_.candidatePairs = static_cast<int>(count);
        if (world.solidTests_.size() < count) world.solidTests_.resize(count);
        BoxPair* const triggerTests = visits;
        BoxPair* const solidTests = world.solidTests_.data();
        size_t triggers = 0, solids = 0;
        for (size_t j = 0; j < count; ++j) {
            const SweepBox& p = s[static_cast<uint32_t>(visits[j])];
            const SweepBox& q = s[visits[j] >> 32];
            // The lower rank first (pair order), by a mask: a compiler's
            // branch on which is lower is mispredicted every other time.
            const uint32_t swap = (p.box ^ q.box) & (0u - static_cast<uint32_t>(q.rank < p.rank));
            const uint32_t a = p.box ^ swap, b = q.box ^ swap;
            const unsigned test = kTestOf[static_cast<unsigned>(p.flags << 3 | q.flags)];
            // Nor colliders of one body (both of none are static).
            unsigned pass = test != 0;
            if ((p.body == q.body) & pass) pass = boxes[a].body != boxes[b].body;
            const BoxPair pair = a | BoxPair{b} << 32;
            triggerTests[triggers] = pair;  // at or before the candidate read
            triggers += pass & test;
            solidTests[solids] = pair;
            solids += pass & test >> 1;
        }
        world.stats_.testedPairs = static_cast<int>(triggers + solids);
        // (An entry over: the trigger tests write 16 bytes a find.)
        if (world.found_.size() <= triggers + solids) world.found_.resize(triggers + solids + 1);
        Found* const found = world.found_.data();
        // Trigger callbacks are told no contact: only whether they touch.
        size_t touching = 0;
        const auto touches = [&](BoxPair pair) {
            const Box& a = boxes[static_cast<uint32_t>(pair)];
            const Box& b = boxes[pair >> 32];
            return WorldShape::Touches(ShapeOf(a), ShapeOf(b), kTouchMargin);
        };
        const BoxCircle* const circles = world.boxCircles_.data();
        size_t t = 0;
#if defined(__SSE2__)
        static_assert(kTriggerContact == 0 && sizeof(Found) == 12 && kPairLanes == 4);
        // Four pairs' circle records by field (the a's and the b's x, y,
        // radius and rank), their centres' distance, a's minus b's, as the
        // shapes measure it, the lanes decided apart here (two circles whose
        // centres are past the core touch) and those within `margin`.
        struct FourPairs {
            __m128 ax, ay, ar, aRank, bx, by, br, bRank, distance;
            int apart, near;
        };
        const __m128 coreTouch = _mm_set1_ps(WorldShape::kCoreTouch);
        const auto fourPairs = [circles, coreTouch](const BoxPair* pairs, __m128 margin) {
            const auto circle = [circles](uint64_t box) { return _mm_load_ps(&circles[static_cast<uint32_t>(box)].x); };
            FourPairs f;
            f.ax = circle(pairs[0]), f.ay = circle(pairs[1]), f.ar = circle(pairs[2]), f.aRank = circle(pairs[3]);
            f.bx = circle(pairs[0] >> 32), f.by = circle(pairs[1] >> 32), f.br = circle(pairs[2] >> 32),
            f.bRank = circle(pairs[3] >> 32);
            _MM_TRANSPOSE4_PS(f.ax, f.ay, f.ar, f.aRank);
            _MM_TRANSPOSE4_PS(f.bx, f.by, f.br, f.bRank);
            const __m128 dx = _mm_sub_ps(f.ax, f.bx), dy = _mm_sub_ps(f.ay, f.by);
            f.distance = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)));
            f.apart = _mm_movemask_ps(_mm_and_ps(_mm_cmpord_ps(f.ar, f.br), _mm_cmpgt_ps(f.distance, coreTouch)));
            f.near = _mm_movemask_ps(_mm_cmpnge_ps(_mm_sub_ps(f.distance, _mm_add_ps(f.ar, f.br)), margin));
            return f;
        };
        // Four pairs at a time: those of two circles apart (nearly all of a
        // fight's) decided here as Touches decides them, bit for bit (the
        // same operations in the same order), the others by Touches.
        const __m128 margin = _mm_set1_ps(kTouchMargin);
        for (; t + kPairLanes <= triggers; t += kPairLanes) {
            const BoxPair* const pairs = triggerTests + t;
            const FourPairs f = fourPairs(pairs, margin);
            const int apart = f.apart;
            int touch = f.near & apart;
            if (apart != (1 << kPairLanes) - 1) {
                for (size_t lane = 0; lane < kPairLanes; ++lane)
                    if (!(apart >> lane & 1)) touch |= touches(pairs[lane]) << lane;
            }
            // Each pair's find as 16 bytes (its upper and lower ranks, then
            // its contact, kTriggerContact, and 4 bytes the next find or
            // nothing needs: found_ has an entry of room past them).
            const __m128i upperLower01 = _mm_unpacklo_epi32(_mm_castps_si128(f.bRank), _mm_castps_si128(f.aRank));
            const __m128i upperLower23 = _mm_unpackhi_epi32(_mm_castps_si128(f.bRank), _mm_castps_si128(f.aRank));
            const __m128i none = _mm_setzero_si128();
            const auto put = [&](__m128i find, int lane) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(found + touching), find);
                touching += static_cast<size_t>(touch >> lane & 1);
            };
            put(_mm_unpacklo_epi64(upperLower01, none), 0);
            put(_mm_unpackhi_epi64(upperLower01, none), 1);
            put(_mm_unpacklo_epi64(upperLower23, none), 2);
            put(_mm_unpackhi_epi64(upperLower23, none), 3);
        }
#endif
        for (; t < triggers; ++t) {
            const BoxPair pair = triggerTests[t];
            found[touching] = {circles[pair >> 32].rank, circles[static_cast<uint32_t>(pair)].rank, kTriggerContact};
            touching += touches(pair);
        }
        if (world.foundContacts_.size() <= solids) world.foundContacts_.resize(solids + 1);
        // Its first entry, the trigger pairs' (kTriggerContact), is zero from
        // the list's making and never written: the solid pairs' come after.
        ContactData* const contacts = world.foundContacts_.data();
        uint32_t contactCount = kTriggerContact + 1;
        const float solidMargin = world.contactOffset_;
        // A box's body is its collider's body_ of this step (PutBox).
        const auto velocity = [](const Rigidbody2D* body) {
            return body && body->simulated_ ? body->velocity_ : Vector2{};
        };
        const auto solidTest = [&](BoxPair pair) {
            const Box& a = boxes[static_cast<uint32_t>(pair)];
            const Box& b = boxes[pair >> 32];
            WorldShape::Contact contact;
            if (!WorldShape::Touch(ShapeOf(a), ShapeOf(b), solidMargin, contact)) return;
            contacts[contactCount] = {contact.point, contact.normal, velocity(b.body) - velocity(a.body)};
            found[touching++] = {b.rank, a.rank, contactCount++};
        };
        size_t j = 0;
#if defined(__SSE2__)
        // Four pairs at a time, as the trigger pairs: two circles apart
        // measured here as Touch measures them (WorldShape::Apart), bit for
        // bit, the same operations in the same order; only the touching
        // pairs' boxes are read (for their bodies), the others' not at all.
        {
            const __m128 margin = _mm_set1_ps(solidMargin);
            const __m128 one = _mm_set1_ps(1.0f), half = _mm_set1_ps(0.5f);
            for (; j + kPairLanes <= solids; j += kPairLanes) {
                const BoxPair* const pairs = solidTests + j;
                const FourPairs f = fourPairs(pairs, margin);
                const __m128 ax = f.ax, ay = f.ay, ar = f.ar, bx = f.bx, by = f.by, br = f.br, distance = f.distance;
                const int apart = f.apart;
                const int touch = f.near & apart;
                if (apart == (1 << kPairLanes) - 1 && touch == 0) continue;
                // Apart: n = (pb - pa) * (1 / distance), the surfaces
                // pa + ra n and pb - rb n, the point midway.
                const __m128 inverse = _mm_div_ps(one, distance);
                const __m128 nx = _mm_mul_ps(_mm_sub_ps(bx, ax), inverse), ny = _mm_mul_ps(_mm_sub_ps(by, ay), inverse);
                const __m128 px = _mm_mul_ps(
                    half, _mm_add_ps(_mm_add_ps(ax, _mm_mul_ps(ar, nx)), _mm_sub_ps(bx, _mm_mul_ps(br, nx))));
                const __m128 py = _mm_mul_ps(
                    half, _mm_add_ps(_mm_add_ps(ay, _mm_mul_ps(ar, ny)), _mm_sub_ps(by, _mm_mul_ps(br, ny))));
                alignas(16) float lanes[4][kPairLanes];
                _mm_store_ps(lanes[0], px);
                _mm_store_ps(lanes[1], py);
                _mm_store_ps(lanes[2], nx);
                _mm_store_ps(lanes[3], ny);
                const auto put = [&](size_t lane) {
                    const Box& a = boxes[static_cast<uint32_t>(pairs[lane])];
                    const Box& b = boxes[pairs[lane] >> 32];
                    contacts[contactCount] = {{lanes[0][lane], lanes[1][lane]},
                                              {lanes[2][lane], lanes[3][lane]},
                                              velocity(b.body) - velocity(a.body)};
                    found[touching] = {b.rank, a.rank, contactCount};
                };
                if (apart == (1 << kPairLanes) - 1) {
                    // Most pairs touch, unpredictably: each written, the
                    // counts advancing by whether it does (unrolled: the
                    // lane loop's end was mispredicted once a four).
                    const auto putLane = [&](size_t lane) {
                        put(lane);
                        const auto hit = static_cast<uint32_t>(touch >> lane & 1);
                        contactCount += hit;
                        touching += hit;
                    };
                    putLane(0);
                    putLane(1);
                    putLane(2);
                    putLane(3);
                    continue;
                }
                for (size_t lane = 0; lane < kPairLanes; ++lane) {
                    if (!(apart >> lane & 1)) {
                        solidTest(pairs[lane]);
                    } else if (touch >> lane & 1) {
                        put(lane);
                        ++contactCount;
                        ++touching;
                    }
                }
            }
        }
#endif
        for (; j < solids; ++j) solidTest(solidTests[j]);
        return touching;
    }
};

size_t PhysicsWorld::SweepAll() {
    // One sweep along x over the boxes of every group, in one list by minX
    // (the groups' lists, each by minX, merged): each box meets the boxes
    // that start within it, and a pair of groups the layer matrix keeps
    // apart costs a bit test. In a fight every layer meets every other, so
    // sweeping group by group visited the same pairs and paid for each of
    // the group pairs' merges. A fight's few boxes are not merged: every
    // two are tested directly.
    // Every box is in one of groups_. The two lists only grow, both to the
    // same size (the swaps keep it), and are filled by place: entries
    // zero-filled only to be written over cost each step.
    const size_t n = boxes_.size();
    const bool few = n <= kFewBoxes;
    if (sweep_.size() < n + 1) {
        sweep_.resize(n + 1);
        sweepMerge_.resize(n + 1);
    }
    const uint32_t* const walk = boxWalk_.data();
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    size_t filled = 0;
    for (const int g : groups_) {
        const size_t from = filled;
        for (int i = groupBegin_[g]; i < groupEnd_[g]; ++i) {
            const Box& b = boxes_[static_cast<size_t>(i)];
            sweep_[filled++] = {b.minX,
                                b.maxX,
                                b.minY,
                                b.maxY,
                                walk[i],
                                b.rank,
                                static_cast<uint32_t>(reinterpret_cast<uintptr_t>(b.body)),
                                static_cast<uint8_t>(g),
                                b.flags};
        }
        if (few || from == 0) continue;
        const auto byMinX = [](const SweepBox& x, const SweepBox& y) { return x.minX < y.minX; };
        SweepBox* const first = sweep_.data();
        if (!byMinX(first[from], first[from - 1])) continue;  // already in order
        std::merge(first, first + from, first + from, first + filled, sweepMerge_.data(), byMinX);
        sweep_.swap(sweepMerge_);
    }
    // Every visited box written as a candidate, the list advancing by
    // whether it is one (its y overlap and group, unpredictable): room for
    // all the boxes after the visiting one.
    const SweepBox* s = sweep_.data();
    Visit* visits = visits_.data();
    size_t count = 0;
    // (kSweepLanes over: the vector loop writes whole lanes past its last.)
    const auto room = [&](size_t i) {
        if (visits_.size() >= count + n - i + kSweepLanes) return;
        visits_.resize(std::max(2 * visits_.size(), count + n - i + kSweepLanes));
        visits = visits_.data();
    };
    if (few) {
        for (size_t i = 0; i < n; ++i) {
            room(i);
            const SweepBox& x = s[i];
            const uint64_t meets = MeetsOf(x.group);
            Visit visit = i | (i + 1) * kNextVisited;
            for (size_t k = i + 1; k < n; ++k, visit += kNextVisited) {
                const SweepBox& y = s[k];
                // As the sweep: the box that starts later starts within the other.
                const bool overlapX = x.minX <= y.minX ? y.minX <= x.maxX : x.minX <= y.maxX;
                visits[count] = visit;
                count += overlapX & (x.minY <= y.maxY) & (y.minY <= x.maxY) & ((meets >> y.group) & 1);
            }
        }
        return PairTests{*this}(s, visits, count);
    }
    // A last entry that no scan passes (NaN compares false), so the inner
    // loop tests one bound, not two, at each of the thousands of boxes it visits.
    sweep_[n] = {kNone, kNone, kNone, kNone, 0, 0, 0, 0, 0};
    // Most steps' groups all meet one another (a fight's do): their sweep
    // has no group test.
    bool allMeet = true;
    for (const int g : groups_) allMeet &= (MeetsOf(g) & groupMask_) == groupMask_;
#if defined(__SSE2__)
    if (allMeet) {
        // The scan's bounds by lane; the NaN entries past the last box stop
        // every scan, as the NaN end entry of sweep_ does.
        const size_t stride = n + kSweepLanes;
        if (sweepBounds_.size() < 3 * stride) sweepBounds_.resize(3 * stride);
        float* const lowX = sweepBounds_.data();
        float* const lowY = lowX + stride;
        float* const highY = lowY + stride;
        for (size_t i = 0; i < n; ++i) {
            lowX[i] = s[i].minX;
            lowY[i] = s[i].minY;
            highY[i] = s[i].maxY;
        }
        for (size_t i = n; i < stride; ++i) lowX[i] = lowY[i] = highY[i] = kNone;
        // A box's scan, kSweepLanes boxes at a time, ends at the first that
        // starts past its maxX (or has a NaN minX), as the scalar one: the
        // lanes before that one are kept, their candidates written by mask.
        const __m128i nextLanes = _mm_set_epi32(kSweepLanes, 0, kSweepLanes, 0);
        for (size_t i = 0; i < n; ++i) {
            room(i);
            const __m128 maxX = _mm_set1_ps(s[i].maxX), minY = _mm_set1_ps(s[i].minY), maxY = _mm_set1_ps(s[i].maxY);
            const auto self = static_cast<int>(i), next = static_cast<int>(i + 1);
            __m128i visit = _mm_set_epi32(next, self, next, self);
            const auto write = [&](int meets) {
                const VisitLanes& lanes = kVisitLanes[static_cast<unsigned>(meets)];
                const auto* offsets = reinterpret_cast<const __m128i*>(lanes.offsets);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(visits + count), _mm_add_epi32(visit, offsets[0]));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(visits + count + 2), _mm_add_epi32(visit, offsets[1]));
                count += lanes.count;
            };
            for (size_t k = i + 1;; k += kSweepLanes) {
                const int inX = _mm_movemask_ps(_mm_cmple_ps(_mm_loadu_ps(lowX + k), maxX));
                const int meetY = _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(minY, _mm_loadu_ps(highY + k)),
                                                             _mm_cmple_ps(_mm_loadu_ps(lowY + k), maxY)));
                if (inX != 0xF) {
                    write(meetY & ((~inX & (inX + 1)) - 1));  // the lanes before the first out
                    break;
                }
                write(meetY);
                visit = _mm_add_epi32(visit, nextLanes);
            }
        }
        return PairTests{*this}(s, visits, count);
    }
#endif
    const auto sweep = [&]<bool kAllMeet>() {
        for (size_t i = 0; i < n; ++i) {
            room(i);
            // Copied out: the list's stores might otherwise be taken to
            // change the box, read again at every box visited.
            const float maxX = s[i].maxX, minY = s[i].minY, maxY = s[i].maxY;
            const uint64_t meets = MeetsOf(s[i].group);
            Visit visit = i | (i + 1) * kNextVisited;
            for (const SweepBox* q = s + i + 1; q->minX <= maxX; ++q, visit += kNextVisited) {
                visits[count] = visit;
                bool meet = (minY <= q->maxY) & (q->minY <= maxY);
                if constexpr (!kAllMeet) meet &= (meets >> q->group) & 1;
                count += meet;
            }
        }
    };
    if (allMeet)
        sweep.template operator()<true>();
    else
        sweep.template operator()<false>();
    return PairTests{*this}(s, visits, count);
}

void PhysicsWorld::ReusePairs() {
    // The boxes, shapes, bodies and pair kinds are those of the last step, so
    // are the pairs (touching_ is that step's current_); only the velocities
    // may differ.
    solid_.clear();
    if (current_.size() < touchingCount_) current_.resize(touchingCount_);
    if (currentData_.size() < touchingCount_) currentData_.resize(touchingCount_);
    for (size_t k = 0; k < touchingCount_; ++k) {
        Pair& p = current_[k] = touching_[k];
        ContactData& data = currentData_[k] = touchingData_[k];
        p.announced = false;
        p.ended = false;
        p.nextA = p.nextB = -1;
        if (p.kind != Kind::Collision) continue;
        data.relative = VelocityOf(*p.b) - VelocityOf(*p.a);
        solid_.push_back(static_cast<uint32_t>(k));
    }
    currentCount_ = touchingCount_;
}

Vector2 PhysicsWorld::VelocityOf(const Collider2D& c) const {
    return (c.body_ && c.body_->simulated_) ? c.body_->velocity_ : Vector2{};
}

inline void PhysicsWorld::MoveBody(Rigidbody2D& b, Vector2 delta) {
    if (HasConstraint(b.constraints_, RigidbodyConstraints2D::FreezePositionX)) delta.x = 0;
    if (HasConstraint(b.constraints_, RigidbodyConstraints2D::FreezePositionY)) delta.y = 0;
    if (delta.x == 0 && delta.y == 0) return;
    Transform& tf = *b.transform_;
    Vector3 p = tf.position();
    tf.SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void PhysicsWorld::Resolve() {
    for (const uint32_t k : solid_) {
        const Pair& p = current_[k];
        Rigidbody2D* ba = p.a->body_;
        Rigidbody2D* bb = p.b->body_;
        bool dynA = ba && ba->isDynamic();
        bool dynB = bb && bb->isDynamic();
        if (!dynA && !dynB) continue;
        // Earlier pushes may have moved either side: measure again.
        WorldShape::Contact c;
        if (!WorldShape::Touch(p.a->CurrentShape(), p.b->CurrentShape(), 0.0f, c)) continue;
        float depth = -c.separation;
        Vector2 n = c.normal;
        float shareA = dynA ? (dynB ? 0.5f : 1.0f) : 0.0f;
        float shareB = dynB ? (dynA ? 0.5f : 1.0f) : 0.0f;
        if (dynA) MoveBody(*ba, n * (-depth * shareA));
        if (dynB) MoveBody(*bb, n * (depth * shareB));
        Vector2 va = VelocityOf(*p.a), vb = VelocityOf(*p.b);
        float approach = Vector2::Dot(vb - va, n);
        if (approach < 0) {
            if (dynA) ba->velocity_ += n * (approach * shareA);
            if (dynB) bb->velocity_ -= n * (approach * shareB);
        }
        for (Rigidbody2D* body : {dynA ? ba : nullptr, dynB ? bb : nullptr}) {
            if (!body) continue;
            if (HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionX)) body->velocity_.x = 0;
            if (HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionY)) body->velocity_.y = 0;
        }
    }
}

void PhysicsWorld::AddExit(const Pair& p, const ContactData& data, std::vector<Event>& to,
                           std::vector<Sides>& sides) {
    to.push_back(MakeEvent(p, EventType::Exit, static_cast<int32_t>(sides.size())));
    sides.push_back({p.a, p.b, data});
}

template <bool kReplay>
PhysicsWorld::Event* PhysicsWorld::Merge(const Pair* wasFirst, size_t wasCount, const ContactData* wasData,
                                         Pair* nowFirst, size_t nowCount, Event* out, bool quiet, size_t& leftOut) {
    const uint32_t serial = contactSerial_;
    const uint32_t changes = hearsChanges_;
    const Pair* before = wasFirst + wasCount;  // one past the next old pair
    auto now = static_cast<int32_t>(nowCount);  // one past the next new pair
    // Inlined (hundreds of reports a step: a call each cost more than the store).
    const auto exitOf = [&](const Pair& was) __attribute__((always_inline)) {
        if (quiet) {
            ++leftOut;
            return;
        }
        *--out = MakeEvent(was, EventType::Exit, static_cast<int32_t>(exitSides_.size()));
        exitSides_.push_back({was.a, was.b, wasData[&was - wasFirst]});
    };
    const auto link = [&](int32_t k) __attribute__((always_inline)) {
        if constexpr (!kReplay) Link(nowFirst[k], k, serial, changes);
    };
    while (before != wasFirst && now != 0) {
        const Pair& was = before[-1];
        if (was.ended) {  // left the world; its exit is done
            --before;
            continue;
        }
        // Each key pair compared as one number: a test and a branch for
        // greater, one for equal (which of the three follows no pattern).
        Pair& p = nowFirst[now - 1];
        const PairKey w = KeyOf(was), is = KeyOf(p);
        if (w > is) {
            if (was.announced) exitOf(was);
            --before;
            continue;
        }
        --now;
        link(now);
        if (w != is) {
            *--out = MakeEvent(p, EventType::Enter, now);
        } else {
            if (was.kind == p.kind && was.announced) {
                if constexpr (!kReplay) p.announced = true;
                if (quiet) ++leftOut;
                else *--out = MakeEvent(p, EventType::Stay, now);
            } else {
                *--out = MakeEvent(p, EventType::Enter, now);
                if (was.announced) exitOf(was);
            }
            --before;
        }
    }
    for (; before != wasFirst; --before)
        if (!before[-1].ended && before[-1].announced) exitOf(before[-1]);
    while (now != 0) {
        --now;
        link(now);
        *--out = MakeEvent(nowFirst[now], EventType::Enter, now);
    }
    return out;
}

void PhysicsWorld::Diff() {
    // Both lists by key: one merge, walked from the last pairs back, each
    // new pair linked to its colliders' contacts as it is passed (see
    // Link): built from the last pair back, each collider's contacts come
    // in pair order, and the new pairs are read once. The events are
    // written from the end of their list back, so they come in pair order
    // (an exit before the enter of a pair of the same key that changed kind).
    // While no object of the thread may hear a stay or an exit (the
    // game's), those are left out (quiet_), to be put back in should a
    // callback attach the thread's first component that does (PutBack).
    exitSides_.clear();
    const size_t room = touchingCount_ + currentCount_;  // an exit per old pair, an enter or stay per new one
    if (events_.size() < room) events_.resize(room);
    if (++contactSerial_ == 0) contactSerial_ = 1;
    hearsChanges_ = Component::contactChanges();
    quiet_ = !GameObject::AnyMayHear(kStayHooks | kExitHooks);
    size_t leftOut = 0;
    const Event* first = Merge<false>(touching_.data(), touchingCount_, touchingData_.data(), current_.data(),
                                      currentCount_, events_.data() + room, quiet_, leftOut);
    eventsFirst_ = static_cast<size_t>(first - events_.data());
    eventsEnd_ = room;
    touching_.swap(current_);
    touchingData_.swap(currentData_);
    std::swap(touchingCount_, currentCount_);
    stats_.touchingPairs = static_cast<int>(touchingCount_);
    stats_.events = static_cast<int>(eventsEnd_ - eventsFirst_ + leftOut);
}

size_t PhysicsWorld::PutBack(int32_t pair) {
    // The step's whole list again, from the same lists (the last step's
    // pairs are current_'s now, and hold still until the next step).
    exitSides_.clear();
    size_t none = 0;
    const Event* first = Merge<true>(current_.data(), currentCount_, currentData_.data(), touching_.data(),
                                     touchingCount_, events_.data() + eventsEnd_, false, none);
    eventsFirst_ = static_cast<size_t>(first - events_.data());
    quiet_ = false;
    size_t at = eventsFirst_;
    while (events_[at].type != EventType::Enter || events_[at].pair != pair) ++at;
    return at;
}

__attribute__((always_inline)) inline void PhysicsWorld::Link(Pair& p, int32_t index, uint32_t serial,
                                                              uint32_t changes) {
    // The pair is told which hooks its events may be delivered for, from
    // what its colliders noted of their sides beside their links (no object
    // is read while nothing they depend on changed): most events of a busy
    // step reach no component, and Dispatch then reads only the pair.
    // Without branches: whether a pair is its collider's last, or reaches a
    // side, follows no pattern.
    const auto link = [this, serial, changes](Collider2D* c, int32_t& next, int32_t at) {
        next = c->contacts_ | -static_cast<int32_t>(c->contactSerial_ != serial);  // -1: none after it
        c->contacts_ = at;
        c->contactSerial_ = serial;
        if (c->hearChanges_ != changes) NoteHearing(*c, changes);
    };
    // `hooks` of a side whose filters join `reach` if it acts on an object of hearLayer_ `layer`, else none.
    const auto heard = [](uint8_t hooks, uint32_t reach, uint8_t layer) {
        const auto passes = static_cast<uint32_t>((uint64_t{reach} | uint64_t{1} << kAnyLayer) >> layer) & 1u;
        return static_cast<uint8_t>(hooks & (0u - passes));
    };
    Collider2D* a = p.a;
    Collider2D* b = p.b;
    link(a, p.nextA, index);
    link(b, p.nextB, index);
    p.hearsA = heard(a->hearHooks_, a->reachLayers_, b->hearLayer_);
    p.hearsB = heard(b->hearHooks_, b->reachLayers_, a->hearLayer_);
}

void PhysicsWorld::NoteHearing(Collider2D& c, uint32_t changes) {
    const GameObject& go = c.gameObject();
    if (c.transform().parent()) {
        // Its parents' objects may hear as well, and MayReach passes it: all.
        c.hearHooks_ = kAllHooks;
        c.reachLayers_ = Component::kAllLayers;
        c.reachFilters_ = 0;  // not its filters: worked out again when asked
    } else {
        uint8_t hooks = 0;
        for (unsigned h = 1; h <= kAllHooks; h <<= 1)
            if (go.MayHear(static_cast<Component::ContactHook>(h))) hooks |= static_cast<uint8_t>(h);
        c.hearHooks_ = hooks;
        ReachOf(c);
    }
    const int layer = go.layer();
    c.hearLayer_ = layer < 0 || layer >= 32 || !go.CompareTag(GameObject::kUntagged) ? kAnyLayer
                                                                                    : static_cast<uint8_t>(layer);
    c.hearChanges_ = changes;
}

Component::ContactHook PhysicsWorld::HookOf(const Event& e) {
    static constexpr Component::ContactHook kHooks[2][3] = {
        {Component::TriggerEnter, Component::TriggerStay, Component::TriggerExit},
        {Component::CollisionEnter, Component::CollisionStay, Component::CollisionExit}};
    return kHooks[e.kind == Kind::Trigger ? 0 : 1][static_cast<int>(e.type)];
}

bool PhysicsWorld::MayHear(const Collider2D& c, Component::ContactHook hook) const {
    // Most skill objects are roots: their parents are not asked (no call).
    return c.gameObject().MayHear(hook) || (c.transform().parent() && MayHearAbove(c, hook));
}

bool PhysicsWorld::MayHearAbove(const Collider2D& c, Component::ContactHook hook) const {
    // The body's object is the collider's own or a parent: none of those may hear, no body lookup.
    const Transform* t = c.transform().parent();
    while (t && !t->gameObject().MayHear(hook)) t = t->parent();
    if (!t) return false;
    Rigidbody2D* body = BodyOf(c);
    return body && &body->gameObject() != &c.gameObject() && body->gameObject().MayHear(hook);
}

// Inlined: asked of both sides of most events.
__attribute__((always_inline)) inline bool PhysicsWorld::MayReach(Collider2D& own, const Collider2D& other) {
    // A collider with a parent may have its body's object hear as well: not worked out.
    if (own.transform().parent()) return true;
    return PassesFilter(ReachOf(own), other.gameObject());
}

inline uint32_t PhysicsWorld::ReachOf(Collider2D& own) {
    // The filters of its object's components joined, while they hold (a
    // filter set again to what it was changes nothing): most skill objects
    // are fired at the same side again and again.
    const GameObject& go = own.gameObject();
    if (own.reachFilters_ != Component::contactChanges() || own.reachVersion_ != go.componentsVersion()) {
        uint32_t layers = 0;
        for (const auto& comp : go.components())
            if (comp->HasAnyContactHook()) layers |= comp->contactLayers();
        own.reachLayers_ = layers;
        own.reachFilters_ = Component::contactChanges();
        own.reachVersion_ = go.componentsVersion();
    }
    return own.reachLayers_;
}

bool PhysicsWorld::MayHear(const Event& e, const Sides& sides) const {
    // Delivery stops at once when either side is gone, and calls nothing
    // when no side may hear the hook (most exits: skill objects switched off).
    if (!Alive(sides.a) || !Alive(sides.b)) return false;
    const Component::ContactHook hook = HookOf(e);
    return MayHear(*sides.a, hook) || MayHear(*sides.b, hook);
}

void PhysicsWorld::Dispatch() {
    const DeliveryScope scope(freed_);  // exits hold their sides by pointer
    for (size_t i = eventsFirst_; i < eventsEnd_; ++i) {
        const Event& e = events_[i];
        const int32_t pair = e.pair;
        const Component::ContactHook hook = HookOf(e);
        // No object of the thread may hear it (the stays and exits of most
        // fights): nothing is read. An enter still marks its pair announced.
        if (e.type != EventType::Enter && !GameObject::AnyMayHear(hook)) continue;
        if (e.type == EventType::Exit) {
            const Sides& sides = exitSides_[static_cast<size_t>(e.pair)];
            if (!MayHear(e, sides)) continue;
            Deliver(e, sides.data, sides.a, sides.b);
        } else {
            Pair& p = touching_[static_cast<size_t>(e.pair)];
            // Ended by an earlier callback (a side freed ends it too): nothing
            // is delivered. Whether it ended and whether a side hears follow
            // no pattern: while the pair tells who hears, both go into one branch.
            const bool live = !p.ended;
            p.announced = p.announced | (live & (e.type == EventType::Enter));
            // An event no component of either side overrides the hook of,
            // or whose filters pass over the other side, would call only
            // empty hooks or none: it is not delivered at all. The pair
            // tells while nothing it was worked out from changed (what it
            // lets through that calls nothing, DeliverToSide passes over:
            // a side with a parent no object of which hears, a component
            // taken away since).
            // A side of the two that would call nothing is not called (most
            // hits are heard by one side: the shot, not its target).
            bool toA = true, toB = true;
            const bool heard = hearsChanges_ == Component::contactChanges();
            if (heard) {
                const unsigned mask = hook & (0u - static_cast<unsigned>(live));
                toA = (p.hearsA & mask) != 0;
                toB = (p.hearsB & mask) != 0;
                if ((static_cast<unsigned>(p.hearsA | p.hearsB) & mask) == 0) continue;
            } else if (!live || (!(MayHear(*p.a, hook) && MayReach(*p.a, *p.b)) &&
                                 !(MayHear(*p.b, hook) && MayReach(*p.b, *p.a)))) {
                continue;
            }
            const ContactData data = touchingData_[static_cast<size_t>(e.pair)];
            Deliver(e, data, p.a, p.b, toA, toB, heard);
        }
        if (HasPending()) DrainPending();
        // Only an enter is under way while quiet_.
        if (quiet_ && GameObject::AnyMayHear(kStayHooks | kExitHooks)) i = PutBack(pair);
    }
}

void PhysicsWorld::Deliver(const Event& e, const ContactData& data, Collider2D* a, Collider2D* b, bool toA,
                           bool toB, bool heard) {
    bool was = delivering_;
    delivering_ = true;
    if (toA) DeliverToSide(e, data, a, b, true, heard);
    const bool holds = hearsChanges_ == Component::contactChanges();
    // Only a's callbacks, if any ran, may have freed a side since the call.
    if ((toB || !holds) && (!toA || (Alive(a) && Alive(b)))) DeliverToSide(e, data, b, a, false, heard && holds);
    delivering_ = was;
}

void PhysicsWorld::DeliverToSide(const Event& e, const ContactData& data, Collider2D* own, Collider2D* other,
                                 bool sideA, bool reaches) {
    if (!reaches && !MayReach(*own, *other)) return;
    // The collider's own object lives as long as the collider (looked at
    // before every call); a body's other object needs a handle. (A body
    // sits on the collider's own object or a parent's: a collider with no
    // parent needs no lookup.)
    Weak<GameObject> bodyObject;
    if (own->transform().parent()) {
        Rigidbody2D* ownBody = BodyOf(*own);
        if (ownBody && &ownBody->gameObject() != &own->gameObject()) bodyObject = &ownBody->gameObject();
    }
    // Components whose class keeps the empty hook are passed over (calling
    // them would change nothing); an object none of whose components ever
    // had the hook is not looked at.
    const Component::ContactHook hook = HookOf(e);

    for (int target = 0; target < (bodyObject ? 2 : 1); ++target) {
        for (size_t i = 0;; ++i) {
            GameObject* go = target == 0 ? &own->gameObject() : bodyObject.Get();
            if (!go || !go->MayHear(hook)) break;
            const auto& components = go->components();
            while (i < components.size() && !components[i]->HasContactHook(hook)) ++i;
            if (i >= components.size()) break;
            if (!go->activeInHierarchy() || go->IsDestroying()) break;
            Component* comp = components[i].get();
            // A component that does nothing for the other's object is not called.
            if (comp->IsDestroying() || !PassesFilter(comp->contactLayers(), other->gameObject())) continue;
            if (e.kind == Kind::Trigger) {
                switch (e.type) {
                    case EventType::Enter: comp->OnTriggerEnter2D(*other); break;
                    case EventType::Stay: comp->OnTriggerStay2D(*other); break;
                    case EventType::Exit: comp->OnTriggerExit2D(*other); break;
                }
            } else {
                Collision2D col;
                col.collider = other;
                col.rigidbody = BodyOf(*other);
                col.ownCollider = own;
                col.ownRigidbody = BodyOf(*own);
                col.contactPoint = data.point;
                col.normal = sideA ? -data.normal : data.normal;
                col.relativeVelocity = sideA ? data.relative : -data.relative;
                switch (e.type) {
                    case EventType::Enter: comp->OnCollisionEnter2D(col); break;
                    case EventType::Stay: comp->OnCollisionStay2D(col); break;
                    case EventType::Exit: comp->OnCollisionExit2D(col); break;
                }
            }
            // Every call may have switched or destroyed anything (nothing
            // else runs between two looks at the sides).
            if (!Alive(own) || !Alive(other)) return;
        }
    }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::QueryEligible(const Collider2D& c, int layerMask) const {
    if (!queriesHitTriggers_ && c.isTrigger_) return false;
    int layer = c.gameObject().layer();
    if (!ValidLayer(layer) || (static_cast<uint32_t>(layerMask) & (1u << layer)) == 0) return false;
    const Rigidbody2D* body = BodyOf(c);
    return !body || body->simulated_;
}

void PhysicsWorld::UpdateQueryIndex(int layerMask) {
    // The last boxes, when nothing they hold has changed since (see Transform::changes);
    // built again otherwise. Colliders that joined since come after them in the list.
    const uint64_t now = Transform::changes();
    if (!indexValid_) {
        Sync();
        ++stats_.queryBuilds;
        return;
    }
    uint64_t stale = 0;
    for (uint64_t m = static_cast<uint32_t>(layerMask) & groupMask_; m; m &= m - 1) {
        const int g = std::countr_zero(m);
        if (groupStamp_[g] != now) stale |= uint64_t{1} << g;
    }
    if (stale == 0 && layersStamp_ == now) return;
    if (!Refit(stale)) Sync();
    ++stats_.queryBuilds;
}

int PhysicsWorld::Overlap(const WorldShape& query, Vector2 centre, int layerMask) {
    hits_.clear();
    UpdateQueryIndex(layerMask);
    b2AABB q = query.Aabb();
    q.lowerBound -= b2Vec2(kTouchMargin, kTouchMargin);
    q.upperBound += b2Vec2(kTouchMargin, kTouchMargin);
    for (uint64_t mask = static_cast<uint32_t>(layerMask) & groupMask_; mask; mask &= mask - 1) {
        const int g = std::countr_zero(mask);
        const Box* first = boxes_.data() + groupBegin_[g];
        const Box* last = boxes_.data() + groupEnd_[g];
        // No box of the group is wider than groupWidth_: those left of this start end before the query.
        const float from = q.lowerBound.x - groupWidth_[g];
        first = std::partition_point(first, last, [from](const Box& b) { return b.minX < from; });
        for (const Box* b = first; b < last && b->minX <= q.upperBound.x; ++b) {
            if (!b->c || b->maxX < q.lowerBound.x || b->maxY < q.lowerBound.y || b->minY > q.upperBound.y) continue;
            if (!queriesHitTriggers_ && (b->flags & kTriggerBox)) continue;
            const WorldShape& s = ShapeOf(*b);
            WorldShape::Contact contact;
            if (!WorldShape::Touch(query, s, kTouchMargin, contact)) continue;
            hits_.push_back({s.DistanceTo(centre), b->c->GetInstanceID(), b->c});
        }
    }
    for (size_t i = boxes_.size(); i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c || !QueryEligible(*c, layerMask)) continue;
        const WorldShape& s = c->CurrentShape();
        WorldShape::Contact contact;
        if (!WorldShape::Touch(query, s, kTouchMargin, contact)) continue;
        hits_.push_back({s.DistanceTo(centre), c->GetInstanceID(), c});
    }
    std::sort(hits_.begin(), hits_.end(), [](const Hit& x, const Hit& y) {
        return x.distance < y.distance || (x.distance == y.distance && x.id < y.id);
    });
    return static_cast<int>(hits_.size());
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 point, float radius, int layerMask) {
    ShapeFrame f;
    f.origin = point;
    return Overlap(WorldShape::Circle(f, {}, radius), point, layerMask) ? hits_.front().collider : nullptr;
}

int PhysicsWorld::OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& out, int layerMask) {
    ShapeFrame f;
    f.origin = point;
    out.clear();
    Overlap(WorldShape::Circle(f, {}, radius), point, layerMask);
    for (const Hit& h : hits_) out.push_back(h.collider);
    return static_cast<int>(out.size());
}

void PhysicsWorld::OverlapCirclesAll(std::span<const Vector2> centres, float radius, int layerMask,
                                     std::vector<Collider2D*>& out, std::vector<uint32_t>& counts) {
    out.clear();
    counts.assign(centres.size(), 0);
    if (centres.empty()) return;
    UpdateQueryIndex(layerMask);
    // The bounds of the circles' boxes as Overlap makes them (CircleAt's
    // Aabb grown by the margin): rounding keeps order, so from the extreme
    // centres. A coordinate that is NaN meets nothing (as in Overlap): it
    // is left out.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float r = std::fabs(radius);
    const auto boxOf = [r](Vector2 c, uint32_t circle) {
        const float x = c.x + 0.0f, y = c.y + 0.0f;
        return CircleBox{(x - r) - kTouchMargin, (x + r) + kTouchMargin, (y - r) - kTouchMargin,
                         (y + r) + kTouchMargin, circle};
    };
    Vector2 low{kInf, kInf}, high{-kInf, -kInf};
    size_t next = 0;
#if defined(__SSE2__)
    // Two centres a lane pair: min(c, m) is c < m ? c : m, std::min(m, c)
    // lane by lane (a NaN left out the same way). Which of equal values
    // wins may differ, but only -0 and 0 are equal and unlike, and boxOf
    // adds 0 (so both give 0).
    static_assert(sizeof(Vector2) == 2 * sizeof(float));
    const float* xy = &centres.data()->x;
    __m128 lows = _mm_set1_ps(kInf), highs = _mm_set1_ps(-kInf);
    for (; next + 2 <= centres.size(); next += 2) {
        const __m128 two = _mm_loadu_ps(xy + 2 * next);
        lows = _mm_min_ps(two, lows);
        highs = _mm_max_ps(two, highs);
    }
    alignas(16) float l[4], h[4];
    _mm_store_ps(l, lows);
    _mm_store_ps(h, highs);
    low = {std::min(l[0], l[2]), std::min(l[1], l[3])};
    high = {std::max(h[0], h[2]), std::max(h[1], h[3])};
#endif
    for (; next < centres.size(); ++next) {
        const Vector2 c = centres[next];
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    const CircleBox bounds{boxOf(low, 0).minX, boxOf(high, 0).maxX, boxOf(low, 0).minY, boxOf(high, 0).maxY, 0};
    // The four bounds tested at once (no branch for each: most boxes pass
    // some and fail another, which no predictor learns).
    const auto overlap = [](const CircleBox& q, const Box& b) {
        return (q.minX <= b.maxX) & (b.minX <= q.maxX) & (q.minY <= b.maxY) & (b.minY <= q.maxY);
    };
    // The boxes that reach the bounds: from the first that may (none of a
    // group is wider than groupWidth_) to the first that starts past them.
    // Each is written and kept when it reaches (the list has room for all
    // boxes: it only grows), so the walk has no branch but its end.
    if (circleReach_.size() < boxes_.size()) circleReach_.resize(boxes_.size());
    const Box** const reachOut = circleReach_.data();
    size_t reachCount = 0;
    const bool anyTrigger = queriesHitTriggers_;
    for (uint64_t mask = static_cast<uint32_t>(layerMask) & groupMask_; mask; mask &= mask - 1) {
        const int g = std::countr_zero(mask);
        const Box* last = boxes_.data() + groupEnd_[g];
        const float from = bounds.minX - groupWidth_[g];
        // std::partition_point's probes, each step chosen by a mask (which
        // way a probe goes is a coin toss to a predictor).
        const Box* b = boxes_.data() + groupBegin_[g];
        for (std::ptrdiff_t len = last - b; len > 0;) {
            const std::ptrdiff_t half = len >> 1;
            const std::ptrdiff_t before = -static_cast<std::ptrdiff_t>(b[half].minX < from);
            b += (half + 1) & before;                       // past the probe, or stay
            len = half + ((len - 2 * half - 1) & before);  // len - half - 1, or half
        }
        for (; b < last && b->minX <= bounds.maxX; ++b) {
            reachOut[reachCount] = b;
            reachCount += (b->c != nullptr) & overlap(bounds, *b) & (anyTrigger | !(b->flags & kTriggerBox));
        }
    }
    const std::span<const Box* const> reach(reachOut, reachCount);
    // The hits of every circle, found in any order: each circle's are put in
    // Overlap's order (distance, then id: one order whatever the finding).
    circleHits_.clear();
    const auto test = [&](uint32_t circle, const Box& b) {
        const Vector2 centre = centres[circle];
        const WorldShape& s = ShapeOf(b);
        WorldShape::Contact contact;
        if (!WorldShape::Touch(WorldShape::CircleAt(centre, radius), s, kTouchMargin, contact)) return;
        circleHits_.push_back({circle, {s.DistanceTo(centre), b.c->GetInstanceID(), b.c}});
    };
    if (reach.empty()) {
        // No box in reach: no circle meets one.
    } else if (reach.size() <= kFewInReach) {
#if defined(__SSE2__)
        // Four circles' boxes at a time, made as boxOf makes them (the same
        // operations lane by lane), against each box: a mask of the circles
        // that reach it, so no branch for each pair. A circle's hits still
        // come in reach order; the tail is padded with NaN (it meets nothing).
        struct Bounds {
            __m128 minX, maxX, minY, maxY;
        };
        std::array<Bounds, kFewInReach> boxBounds;
        for (size_t k = 0; k < reach.size(); ++k)
            boxBounds[k] = {_mm_set1_ps(reach[k]->minX), _mm_set1_ps(reach[k]->maxX), _mm_set1_ps(reach[k]->minY),
                            _mm_set1_ps(reach[k]->maxY)};
        const __m128 zero = _mm_setzero_ps(), rr = _mm_set1_ps(r), margin = _mm_set1_ps(kTouchMargin);
        alignas(16) std::array<float, 8> tail;  // the last circles, when fewer than four
        tail.fill(std::numeric_limits<float>::quiet_NaN());
        const size_t whole = centres.size() & ~size_t{3};
        std::copy(xy + 2 * whole, xy + 2 * centres.size(), tail.data());
        for (size_t base = 0; base < centres.size(); base += 4) {
            const float* four = base < whole ? xy + 2 * base : tail.data();
            const __m128 a = _mm_loadu_ps(four), b = _mm_loadu_ps(four + 4);
            const __m128 x = _mm_add_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)), zero);
            const __m128 y = _mm_add_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)), zero);
            const __m128 minX = _mm_sub_ps(_mm_sub_ps(x, rr), margin), maxX = _mm_add_ps(_mm_add_ps(x, rr), margin);
            const __m128 minY = _mm_sub_ps(_mm_sub_ps(y, rr), margin), maxY = _mm_add_ps(_mm_add_ps(y, rr), margin);
            for (size_t k = 0; k < reach.size(); ++k) {
                const Bounds& o = boxBounds[k];
                const __m128 in = _mm_and_ps(_mm_and_ps(_mm_cmple_ps(minX, o.maxX), _mm_cmple_ps(o.minX, maxX)),
                                             _mm_and_ps(_mm_cmple_ps(minY, o.maxY), _mm_cmple_ps(o.minY, maxY)));
                for (auto mask = static_cast<unsigned>(_mm_movemask_ps(in)); mask; mask &= mask - 1)
                    test(static_cast<uint32_t>(base + static_cast<size_t>(std::countr_zero(mask))), *reach[k]);
            }
        }
#else
        // Each circle's box made as it is tested (a NaN one meets nothing).
        for (size_t i = 0; i < centres.size(); ++i) {
            const CircleBox q = boxOf(centres[i], static_cast<uint32_t>(i));
            for (const Box* b : reach)
                if (overlap(q, *b)) test(q.circle, *b);
        }
#endif
    } else {
        circleBoxes_.clear();
        for (size_t i = 0; i < centres.size(); ++i) {
            const CircleBox q = boxOf(centres[i], static_cast<uint32_t>(i));
            if (q.minX <= q.maxX && q.minY <= q.maxY) circleBoxes_.push_back(q);
        }
        // One radius: a circle's box bounds grow with its centre (rounding
        // keeps order), so by minX, then maxX, the maxX are in order too, and
        // the circles that meet a box along x are one run: from the first
        // that ends at or after its minX to the last that starts by its maxX.
        std::sort(circleBoxes_.begin(), circleBoxes_.end(), [](const CircleBox& x, const CircleBox& y) {
            return x.minX < y.minX || (x.minX == y.minX && x.maxX < y.maxX);
        });
        const CircleBox* first = circleBoxes_.data();
        const CircleBox* last = first + circleBoxes_.size();
        for (const Box* b : reach) {
            const float from = b->minX;
            const CircleBox* q = std::partition_point(first, last, [from](const CircleBox& x) { return x.maxX < from; });
            for (; q < last && q->minX <= b->maxX; ++q)
                if (overlap(*q, *b)) test(q->circle, *b);
        }
    }
    for (size_t i = boxes_.size(); i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c || !QueryEligible(*c, layerMask)) continue;
        const WorldShape& s = c->CurrentShape();
        for (size_t k = 0; k < centres.size(); ++k) {
            WorldShape::Contact contact;
            if (!WorldShape::Touch(WorldShape::CircleAt(centres[k], radius), s, kTouchMargin, contact)) continue;
            circleHits_.push_back({static_cast<uint32_t>(k), {s.DistanceTo(centres[k]), c->GetInstanceID(), c}});
        }
    }
    if (circleHits_.empty()) return;
    // By circle, keeping the finding order within each (so each circle's
    // sort gets what it always got), then each circle's nearest first. A few
    // hits (most bursts) are put in place one by one; many, by counting.
    constexpr size_t kFewCircleHits = 32;
    for (const CircleHit& h : circleHits_) ++counts[h.circle];
    std::vector<CircleHit>& byCircle = circleHitsByCircle_;
    if (circleHits_.size() <= kFewCircleHits) {
        byCircle.assign(circleHits_.begin(), circleHits_.end());
        for (size_t i = 1; i < byCircle.size(); ++i) {
            const CircleHit h = byCircle[i];
            size_t j = i;
            for (; j > 0 && byCircle[j - 1].circle > h.circle; --j) byCircle[j] = byCircle[j - 1];
            byCircle[j] = h;
        }
    } else {
        byCircle.resize(circleHits_.size());
        std::vector<uint32_t>& at = circleStart_;
        at.assign(centres.size() + 1, 0);
        for (size_t k = 0; k < centres.size(); ++k) at[k + 1] = at[k] + counts[k];
        for (const CircleHit& h : circleHits_) byCircle[at[h.circle]++] = h;
    }
    for (auto first = byCircle.begin(); first != byCircle.end();) {
        const auto last = first + counts[first->circle];
        std::sort(first, last, [](const CircleHit& x, const CircleHit& y) {
            return x.hit.distance < y.hit.distance || (x.hit.distance == y.hit.distance && x.hit.id < y.hit.id);
        });
        for (auto h = first; h != last; ++h) out.push_back(h->hit.collider);
        first = last;
    }
}

static ShapeFrame BoxFrame(Vector2 point, float angle) {
    ShapeFrame f;
    float r = angle * Mathf::Deg2Rad;
    f.origin = point;
    f.axisX = {std::cos(r), std::sin(r)};
    f.axisY = {-std::sin(r), std::cos(r)};
    return f;
}

Collider2D* PhysicsWorld::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return Overlap(WorldShape::Box(BoxFrame(point, angle), {}, size), point, layerMask) ? hits_.front().collider
                                                                                        : nullptr;
}

int PhysicsWorld::OverlapBoxAll(Vector2 point, Vector2 size, float angle, std::vector<Collider2D*>& out,
                                int layerMask) {
    out.clear();
    Overlap(WorldShape::Box(BoxFrame(point, angle), {}, size), point, layerMask);
    for (const Hit& h : hits_) out.push_back(h.collider);
    return static_cast<int>(out.size());
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D best;
    Vector2 dir = direction.Normalized();
    if (dir.x == 0 && dir.y == 0) return best;
    if (!(distance >= 0)) return best;  // negative or NaN
    float length = std::min(distance, kLongestRay);
    Vector2 end = origin + dir * length;
    uint64_t bestId = 0;
    for (Collider2D* c : colliders_) {
        if (!c || !QueryEligible(*c, layerMask)) continue;
        const WorldShape& s = c->CurrentShape();
        float fraction;
        Vector2 normal;
        if (s.DistanceTo(origin) <= 0.0f) {
            fraction = 0;
            normal = -dir;
        } else if (length <= 0 || !s.RayCast(origin, end, fraction, normal)) {
            continue;
        }
        uint64_t id = c->GetInstanceID();
        if (best.collider && (fraction > best.fraction || (fraction == best.fraction && id > bestId))) continue;
        best.collider = c;
        best.fraction = fraction;
        best.distance = fraction * length;
        best.point = origin + dir * best.distance;
        best.normal = normal;
        bestId = id;
    }
    return best;
}

}  // namespace engine
