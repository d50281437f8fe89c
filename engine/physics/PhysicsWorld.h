#pragma once
// The 2D physics of one runtime (Runtime::Get<PhysicsWorld>(); Physics2D
// is the static front end). It runs as the Phase::Physics hook of every
// fixed step:
//   1. bodies move: dynamic ones gain gravity x gravity scale, then every
//      simulated dynamic or kinematic body moves by its velocity (or to its
//      MovePosition target); frozen axes keep their position and velocity 0;
//   2. every collider's box is laid out (its world shape built again only
//      when its fields or a transform up its chain changed, and only moved
//      when a root object just moved: see Collider2D); boxes are grouped by
//      layer (queries look at the layers asked for) and swept along x all
//      in one list, where a pair of layers the matrix keeps apart costs a
//      bit test; the pairs whose boxes overlap are filtered
//      and tested (b2Distance, or directly for two circles): a trigger
//      pair only for whether it touches (trigger callbacks are told no
//      contact), a solid one for its contact and the bodies' relative
//      velocity; the touching pairs are put in pair order; a step where
//      nothing those depend on changed takes the last step's pairs again
//      (pairsHold_);
//   3. solid contacts push dynamic bodies out (below);
//   4. the touching pairs are compared with the previous step's and the
//      enter, stay and exit callbacks are delivered, in the order of the
//      pair (lower collider instance id first, i.e. creation order).
//
// Which pairs report:
//   - two static colliders (no body, or a static body) never;
//   - a pair with at least one trigger reports trigger callbacks, whatever the
//     body types (kinematic-kinematic, kinematic-static, static-dynamic...);
//   - two solid colliders report collision callbacks when at least one
//     body is dynamic; solid kinematic-kinematic and kinematic-static pairs
//     do not touch at all;
//   - colliders of the same body never meet each other; the layer matrix
//     (IgnoreLayerCollision) filters the rest, by the colliders' object layers.
// Triggers touch when the shapes overlap or touch; solid pairs when they are
// closer than contactOffset (0.01 by default), so a body resting on the
// ground stays in contact.
//
// Callbacks go to every component of the collider's object and, when the
// attached body sits on another object, of the body's object too; first the
// lower collider's side, then the other's. Components on inactive objects,
// and objects or components whose destruction was requested, are skipped
// (such a collider still touches others until it is gone at the end of the
// frame); the component's own enabled flag is not looked at. Components
// whose class keeps a hook empty are not called for it (Component::ContactHook),
// nor components whose contact filter passes the other collider's object over
// (an untagged object outside the layers it names: Component::SetContactLayers).
// Callbacks may switch, destroy or create anything: the step's events are
// collected first; an event whose pair was ended by an earlier
// callback is dropped, and an event under way still reaches both sides
// (two skills that meet both hear of it even if the first switches off).
//
// Ending contacts. A collider leaving the world (disabled, its object
// deactivated or destroyed) ends its contacts at once with exit callbacks
// to both sides (the leaving side's own object gets them only while still
// active, e.g. when just the collider was switched off). Outside callbacks
// they are delivered immediately; inside one, right after the event under
// way. A contact whose enter was never delivered ends silently. Switched on
// again, a collider makes a new enter on the next step. A collider freed by
// DestroyImmediate inside a callback sends no exit (it no longer exists).
// Changes of body type, trigger flag, layer, `simulated`, size or position
// take effect on the next step's evaluation (a pair that stops qualifying
// exits then; a trigger pair that turns solid exits and enters anew).
//
// Solid contacts are resolved simply: a dynamic body overlapping a static or
// kinematic collider is moved out along the separating direction (two
// dynamic bodies share the move) and loses its velocity into the surface;
// no friction, bounce, rotation, mass or stacking stability. One pass per
// step in pair order; a frozen axis is not moved, so a body with x frozen
// cannot be pushed sideways. Fast bodies can pass through thin colliders
// (no continuous detection).
//
// Queries (Physics2D) test the current shapes of enabled colliders on
// active objects (not those of non-simulated bodies), including triggers
// unless queriesHitTriggers is off. They look only at the boxes of the
// layers asked for that reach the query, from the last step's boxes and
// shapes while nothing those hold has changed since (Transform::changes():
// moves of watched transforms, reparenting, layer, shape, trigger and
// simulation changes of registered colliders); otherwise the boxes of the
// colliders of those layers that moved or changed shape are built again
// first (all boxes, after a layer, body or simulation change); the other
// layers' wait for a query of theirs or the next step. Colliders that joined since
// are tested one by one. "First" hits are the nearest (distance from the
// query centre, or along the ray), ties broken by creation order.
// A ray that starts inside a collider hits it at distance 0 with the normal
// opposite to the ray.
//
// Steady state allocates nothing: lists and pair buffers are reused.
// Adding or removing a collider or a body costs the same whatever the size
// of the world (a collider's contacts are linked to it; bodies are found by
// object through a hash table, each collider remembers its object's slot
// and each body its own (switched on again, it takes back the slot a probe
// starts at without probing); a leaver leaves a hole in its list, closed at
// the next step, so the lists stay in order). Settings (gravity, layer matrix, query flag)
// belong to this world, so each runtime starts from the defaults.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    // Settings.
    Vector2 gravity() const { return gravity_; }
    void SetGravity(Vector2 g) { gravity_ = g; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    float contactOffset() const { return contactOffset_; }
    void SetContactOffset(float d) {
        contactOffset_ = d < 0 ? 0 : d;
        pairsHold_ = false;
    }
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // One fixed step of `dt` seconds (called by the Physics hook).
    void Step(float dt);

    // Queries; see the header comment. The *All forms fill `out` (cleared
    // first), nearest first, and return the count.
    Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask);
    int OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& out, int layerMask);
    Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask);
    int OverlapBoxAll(Vector2 point, Vector2 size, float angle, std::vector<Collider2D*>& out, int layerMask);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    // Circles of one radius, each answered as OverlapCircleAll would, one
    // circle after the other in `out` (cleared first), `counts[i]` colliders
    // for circle i. A particle burst asks dozens at once: only the boxes
    // that reach the circles' bounds are looked at (most bursts reach none
    // or a few), each against every circle when they are few, else through
    // the circles sorted by x.
    void OverlapCirclesAll(std::span<const Vector2> centres, float radius, int layerMask,
                           std::vector<Collider2D*>& out, std::vector<uint32_t>& counts);

    struct Stats {
        int colliders = 0;
        int bodies = 0;
        int candidatePairs = 0;  // pairs of meeting layers whose boxes overlap
        int testedPairs = 0;     // narrow-phase tests of the last step
        int touchingPairs = 0;  // pairs in contact after the last step
        int events = 0;         // enter + stay + exit reports of the last step
        int queryBuilds = 0;    // boxes brought up to date for queries since the last step began
    };
    const Stats& stats() const { return stats_; }

    // Registration, called by the components.
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c, bool report);
    void AddBody(Rigidbody2D* b);
    void RemoveBody(Rigidbody2D* b);
    void BodyTypeChanged() { pairsHold_ = false; }  // pair kinds follow body types
    void SimulationChanged() {
        Transform::NoteChange();
        ++simulationChanges_;
    }
    // The enabled body on the collider's object or its nearest parent.
    Rigidbody2D* FindBody(const Collider2D& c) const { return FindBody(c, nullptr); }
    // Called as any collider is freed: while contacts are being delivered
    // (any world of this thread), it is noted so that no side held by
    // pointer is called after it is gone.
    static void NoteFreed(const Collider2D* c);

private:
    Rigidbody2D* BodyOf(const Collider2D& c) const;  // FindBody through the collider's remembered slot
    Rigidbody2D* LookUpBody(Collider2D& c);           // the same, remembering the slot
    Rigidbody2D* LookUpBodyAgain(Collider2D& c);      // LookUpBody when the remembered slot no longer holds
    // `ownSlot`, when given, gets the slot of the collider's own object if its body is there.
    Rigidbody2D* FindBody(const Collider2D& c, size_t* ownSlot) const;
    enum class Kind : uint8_t { Trigger, Collision };
    enum class EventType : uint8_t { Enter, Stay, Exit };
    struct ContactData {  // what a collision callback is told (a trigger pair's stays zero)
        Vector2 point{};
        Vector2 normal{};    // from a toward b
        Vector2 relative{};  // b's velocity minus a's
    };
    struct Pair {
        uint64_t keyA = 0, keyB = 0;  // instance ids, keyA < keyB
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        int32_t nextA = -1, nextB = -1;  // next contact of a and of b (index in touching_)
        bool announced = false;  // its enter has been delivered
        bool ended = false;      // a side left the world since the step found it
        // The hooks an event of it may be delivered for to a's side and to
        // b's (Link), while Component::contactChanges() is
        // hearsChanges_: the others would call nothing on that side.
        uint8_t hearsA = 0, hearsB = 0;
        Kind kind = Kind::Trigger;
    };
    // A pair's keys as one number, in pair order.
    __extension__ using PairKey = unsigned __int128;
    static PairKey KeyOf(const Pair& p) { return PairKey{p.keyA} << 64 | p.keyB; }
    // Plain data, hundreds a step: an enter or a stay reads its pair, an
    // exit its Sides (the two sides, which callbacks may destroy, and the
    // contact as it was). A side is held by pointer, not handle: while
    // contacts are delivered, every collider freed is noted (NoteFreed),
    // and a side noted is gone (see Alive).
    struct Event {
        int32_t pair = -1;  // enter and stay: the pair in touching_; exit: its Sides
        Kind kind = Kind::Trigger;
        EventType type = EventType::Enter;
    };
    struct Sides {
        Collider2D* a;
        Collider2D* b;
        ContactData data;
    };
    struct Box {  // an active collider's box of this step, with what pair tests read
        float minX, maxX, minY, maxY;
        uint32_t rank;  // the collider's rank_ (instance-id order)
        uint8_t flags;  // kTriggerBox | kStaticBox | kDynamicBox
        // Its shape is the collider's own (ShapeOf), its id the collider's
        // (rankIds_[rank] within a step): at 40 bytes, the walk, the layout
        // and the sweep move 30% fewer lines than with both kept here.
        Collider2D* c;
        Rigidbody2D* body;
    };
    // b.c's shape_, not a copy: read only while b.c is set (a freed
    // collider's box has none). A shape built again since the box (a push
    // of the step, a ray) has its box put again by Refit before a query
    // reads them.
    static const WorldShape& ShapeOf(const Box& b);
    // A box's shape as the trigger tests read it (see boxCircles_).
    struct alignas(16) BoxCircle {
        float x, y, radius;
        uint32_t rank;
    };
    static BoxCircle CircleOf(const WorldShape& shape, uint32_t rank);
    static constexpr uint8_t kTriggerBox = 1, kStaticBox = 2, kDynamicBox = 4;
    struct Hit {
        float distance;
        uint64_t id;
        Collider2D* collider;
    };
    struct BodySlot {
        const GameObject* object;
        Rigidbody2D* body;
    };
    // Layers 0..31, and one group for colliders on layers outside them (meet all).
    static constexpr int kGroups = 33;

    void Integrate(float dt);
    void Sync();
    void PutBox(Collider2D& c, Box& box);  // c's box of now
    struct SortKey {
        float minX;
        uint32_t box;  // in the boxes being placed
    };
    // Group g's boxes into its place in boxes_ by minX, from `from` in the
    // order of its `keys` (those settled first, nearly in order), sorted
    // here; the list follows the boxes, and `walk` (unless null), by place,
    // each box's index in `from`.
    void PlaceGroup(int g, SortKey* keys, const Box* from, uint32_t* walk);
    void LayOut(int g);  // group g's boxes put in order again (PlaceGroup of a copy)
    // Only the boxes of `groups` (bits) whose colliders moved or changed
    // shape built again and put back in order, if that is all that changed
    // (any collider's layer is looked at: false when one changed).
    bool Refit(uint64_t groups);
    void FindPairs();
    void ReusePairs();  // the last step's pairs again, while they hold (pairsHold_)
    size_t SweepAll();  // fills found_ (see Found), returns how many
    static constexpr size_t kFewBoxes = 8;  // up to this many boxes, SweepAll tests every two
    uint64_t MeetsOf(int group) const;
    struct PairTests;  // the sweep's pair tests, filling found_ (their figures into stats_)
    void Resolve();
    // The events of the step (touching_ and current_ compared), current_
    // made touching_, its pairs linked.
    void Diff();
    // Diff's merge of the old pairs `was` and the new `now` (both by key),
    // its events written from `out` back (returns the first), `leftOut`
    // counting those quiet leaves out. kReplay: the events only, no pair
    // linked or marked.
    template <bool kReplay>
    Event* Merge(const Pair* was, size_t wasCount, const ContactData* wasData, Pair* now, size_t nowCount,
                 Event* out, bool quiet, size_t& leftOut);
    // The stays and exits Diff left out put back in the step's events (from
    // the same lists again); returns the place of the enter of `pair`, the
    // one under way.
    size_t PutBack(int32_t pair);
    // p, touching_'s pair `index` once Diff is done, put first in its
    // colliders' contacts, with what each side may hear (hearsA, hearsB).
    void Link(Pair& p, int32_t index, uint32_t serial, uint32_t changes);
    void Dispatch();
    // To a's side, then b's; a side left out (`toA`, `toB` false: nothing
    // there hears) is still called should a's callbacks change who hears.
    // `heard`: toA and toB come from the pair's hearsA, hearsB, current.
    // Both sides are there as it is called (an exit's, asked by MayHear; a
    // pair not ended has both: a side that leaves or is freed ends it).
    void Deliver(const Event& e, const ContactData& data, Collider2D* a, Collider2D* b, bool toA = true,
                 bool toB = true, bool heard = false);
    // `reaches`: the pair's hears, current, tell that own's side may act on
    // other (MayReach is not asked again; it only saves the component walk,
    // whose filters decide). Both sides are there as it is called.
    void DeliverToSide(const Event& e, const ContactData& data, Collider2D* own, Collider2D* other, bool sideA,
                       bool reaches);
    static Component::ContactHook HookOf(const Event& e);
    // Whether a component of the collider's object, or of its body's, may override `hook`.
    bool MayHear(const Collider2D& c, Component::ContactHook hook) const;
    bool MayHearAbove(const Collider2D& c, Component::ContactHook hook) const;  // the same, of its parents' objects
    // False when no component of `own`'s side could act on a contact with
    // `other`, its filter passing the other's object over (known only of a
    // collider with no parent: its components are its object's).
    bool MayReach(Collider2D& own, const Collider2D& other);
    uint32_t ReachOf(Collider2D& own);  // MayReach's filters of a collider with no parent, joined
    // Collider2D::hearLayer_ of an object every filter passes (tagged, or on a layer outside 0..31).
    static constexpr uint8_t kAnyLayer = 32;
    // c's hearHooks_ and hearLayer_ as of now, noted at `changes` (Component::contactChanges()).
    void NoteHearing(Collider2D& c, uint32_t changes);
    // Whether delivering exit `e` to `sides` could call anything.
    bool MayHear(const Event& e, const Sides& sides) const;
    void DrainPending();
    bool HasPending() const { return !pending_.empty() || owedCount_ != 0; }
    static Event MakeEvent(const Pair& p, EventType type, int32_t index) { return {index, p.kind, type}; }
    // Appends p's exit to `to`, its sides (with its contact `data`) to `sides`.
    static void AddExit(const Pair& p, const ContactData& data, std::vector<Event>& to, std::vector<Sides>& sides);
    bool LayersMeet(int a, int b) const;
    bool QueryEligible(const Collider2D& c, int layerMask) const;
    int Overlap(const WorldShape& query, Vector2 centre, int layerMask);
    // The boxes and shapes of the layers in the mask, built again if something they hold changed.
    void UpdateQueryIndex(int layerMask);
    Vector2 VelocityOf(const Collider2D& c) const;
    void MoveBody(Rigidbody2D& b, Vector2 delta);
    size_t HomeSlot(const GameObject* go) const;  // where its probe starts
    size_t SlotOf(const GameObject* go) const;  // its slot, or the empty one where it would go
    size_t FirstTombstoneBefore(const GameObject* go, size_t end) const;  // on its probe; `end` without one
    // bodies_ in id order: with `compact` the holes go, else they stay
    // (with their ids: those away find them again) and those that joined
    // since are merged in.
    void SortBodies(bool compact);
    // ranked_ in id order, as bodies_ by SortBodies; each collider's rank_
    // is its place there.
    void RankColliders(bool compact);
    void GrowBodySlots();

    Runtime& runtime_;
    Runtime::HookId hook_ = 0;
    Vector2 gravity_{0, -9.81f};
    bool queriesHitTriggers_ = true;
    float contactOffset_ = 0.01f;
    uint32_t layerMasks_[32];

    std::vector<Collider2D*> colliders_;  // each knows its index; holes (null) of those that left
    size_t holes_ = 0;
    // Every registered collider by instance id (holes of those that left,
    // those that joined since at the end until the next step), so two
    // colliders' pair order is that of their ranks. Kept as bodies_ is:
    // rankIds_ holds each entry's id, a hole's of the last collider there.
    std::vector<Collider2D*> ranked_;
    std::vector<uint64_t> rankIds_;
    std::vector<uint64_t> mergeRankIds_;
    std::vector<std::pair<uint64_t, Collider2D*>> joinedRanks_;  // RankColliders' entries past rankedSorted_
    size_t rankedSorted_ = 0;
    size_t rankHoles_ = 0;
    std::vector<Collider2D*> mergeColliders_;
    std::vector<Rigidbody2D*> bodies_;    // each knows its index; holes (null) of those that left
    size_t bodiesSorted_ = 0;             // the first ones, by instance id (the rest joined since)
    // The instance id of each entry of bodies_, a hole's of the last body
    // there: in order over the first bodiesSorted_, so a body coming back
    // finds its own hole, or one between its neighbours, and the list stays
    // in order without being sorted again (one put at the end calls for a
    // sort, and a sort that moves the others voids every hole's place).
    std::vector<uint64_t> bodyIds_;
    std::vector<uint64_t> mergeBodyIds_;
    std::vector<std::pair<uint64_t, Rigidbody2D*>> joinedBodies_;  // SortBodies' entries past bodiesSorted_
    size_t bodyHoles_ = 0;
    // A bit per entry of bodies_ over the first bodiesSorted_, set for a body
    // (clear for a hole): Integrate reads the bodies, not the holes, which
    // pooled objects that stay away leave most of the list.
    std::vector<uint64_t> bodyBits_;
    void SetBodyBit(size_t i, bool body) {
        if (i >= bodiesSorted_) return;  // joined since: the next sort sets it
        const uint64_t bit = uint64_t{1} << (i % 64);
        bodyBits_[i / 64] = body ? bodyBits_[i / 64] | bit : bodyBits_[i / 64] & ~bit;
    }
    std::vector<Rigidbody2D*> mergeBodies_;
    std::vector<BodySlot> bodySlots_;     // open addressing by object; size a power of two
    size_t bodySlotsUsed_ = 0;            // taken or once taken
    std::vector<Box> boxes_;              // this step's, by group, each group by minX
    // The boxes in the order they were made (all, by Sync; or one group's), only growing.
    // Sync's are those the step's pairs are tested from, right after it (boxes_
    // serves queries: a query's LayOut writes over a group's here, so nothing
    // reads Sync's after FindPairs).
    std::vector<Box> boxMerge_;
    std::vector<uint32_t> boxWalk_;  // by place in boxes_, the box's in Sync's boxMerge_ (only grows)
    std::vector<uint8_t> boxGroups_;             // the group of each of Sync's boxMerge_
    std::vector<SortKey> sortKeys_;  // sorting the boxes (sized for the step, or the largest group)
    // colliders_ up to here were laid out at the last step (those that
    // joined since follow); groupSettled_: how many of each group's boxes
    // come from them (they come first, nearly in order).
    size_t settled_ = 0;
    int groupSettled_[kGroups] = {};
    // A box in the step's sweep, all groups by minX, with what the pair
    // filters read (a candidate they reject loads no Box).
    struct SweepBox {
        float minX, maxX, minY, maxY;
        uint32_t box;   // in Sync's boxMerge_
        uint32_t rank;  // the box's
        // The low half of the box's body pointer: boxes of one body share
        // it (others rarely; the filters then ask the boxes).
        uint32_t body;
        uint8_t group;
        uint8_t flags;  // the box's
    };
    std::vector<SweepBox> sweep_, sweepMerge_;  // sized for the largest step (a step uses its first boxes + 1)
    // The sweep's minX, then its minY, then its maxY, each list a step's
    // boxes + kSweepLanes long, the last entries NaN: the visit loop reads
    // kSweepLanes boxes at a time (of no Box: 12 bytes of each, not 32).
    std::vector<float> sweepBounds_;
    static constexpr size_t kSweepLanes = 4;
    std::vector<Collider2D*> resting_;    // colliders out of this step's contacts
    // This step's groups with boxes (bit g); only their entries below hold.
    uint64_t groupMask_ = 0;
    int groupBegin_[kGroups] = {}, groupEnd_[kGroups] = {};  // in boxes_
    float groupWidth_[kGroups] = {};  // no box of the group is wider (its widest, after a step)
    // A group's boxes and shapes answer queries while the change stamp they
    // were built at holds (Transform::changes: moves, reparenting, layer,
    // shape, trigger or simulated changes of registered colliders). A query
    // brings up to date only the groups it asks for. Only the entries of
    // groupMask_'s groups hold.
    uint64_t groupStamp_[kGroups] = {};
    // Every box was in its collider's group at this stamp, and at this
    // Component::contactChanges() (a layer is set only with one noted).
    uint64_t layersStamp_ = 0;
    uint32_t layersContacts_ = 0;
    bool indexValid_ = false;
    // Bodies that stopped or started being simulated, or joined unsimulated
    // (a collider's box comes or goes): the boxes were built at indexSimulation_.
    uint32_t simulationChanges_ = 0, indexSimulation_ = 0;
    std::vector<Hit> hits_;
    struct CircleBox {  // a circle of OverlapCirclesAll, as a box of the sweep
        float minX, maxX, minY, maxY;
        uint32_t circle;
    };
    struct CircleHit {
        uint32_t circle;
        Hit hit;
    };
    std::vector<CircleBox> circleBoxes_;
    // The boxes that reach the circles' bounds, in its first entries (room
    // for all of boxes_; it only grows).
    std::vector<const Box*> circleReach_;
    // Up to this many boxes in reach, each is tested against every circle
    // (cheaper than sorting the circles).
    static constexpr size_t kFewInReach = 8;
    std::vector<CircleHit> circleHits_, circleHitsByCircle_;
    std::vector<uint32_t> circleStart_;  // where each circle's hits start in circleHitsByCircle_
    // The pairs the last step found hold while the Transform::changes stamp
    // of its boxes does (no watched transform moved, no shape, layer,
    // trigger or simulation change) and no collider or body joined or left,
    // no body changed type and no layer matrix or contact offset setting
    // changed: such a step takes them again without building boxes or
    // testing shapes.
    uint64_t pairsStamp_ = 0;
    bool pairsHold_ = false;
    // Both pair lists only grow, so steps write their pairs by place; only
    // the first touchingCount_ and currentCount_ entries hold (the swap at
    // the end of Diff swaps the counts too).
    std::vector<Pair> touching_;  // by key
    std::vector<Pair> current_;
    // The contacts of touching_'s and current_'s pairs, a pair's at its
    // index (swapped with them): kept out of the Pair, the merge and the
    // links stream 48-byte pairs instead of 72.
    std::vector<ContactData> touchingData_, currentData_;
    size_t touchingCount_ = 0, currentCount_ = 0;
    // A touching pair found this step, to be put in pair order. Its
    // colliders are those of its ranks (ranked_): at 12 bytes, the sort's
    // passes over the finds touch half the cache lines they did with the boxes.
    struct Found {
        uint32_t upper, lower;  // the two colliders' ranks
        uint32_t contact;       // in foundContacts_ (kTriggerContact for a trigger pair)
        uint64_t Order() const { return uint64_t{lower} << 32 | upper; }  // pair order is this number's
    };
    // A trigger pair has no contact: trigger callbacks are told only the
    // other collider (most pairs of a busy fight are triggers). Its entry
    // of foundContacts_ is the first, all zero, so every pair's contact is
    // read the same way.
    static constexpr uint32_t kTriggerContact = 0;
    std::vector<Found> foundScratch_;
    std::vector<uint32_t> rankCount_;  // the pair sort's counts: by upper rank, then by lower (one past each)
    std::vector<Found> found_;         // in the order found (as many as SweepAll says)
    // Each box's shape as the trigger tests read it, by box in Sync's
    // boxMerge_ (of the boxes this step; only grows): the centre, the radius
    // (NaN when the shape is no circle) and the box's rank, as bits. The
    // tests read four pairs' circles at a time, a 16-byte load each, and no
    // Box or shape. Written as Sync walks the colliders.
    std::vector<BoxCircle> boxCircles_;
    static constexpr size_t kPairLanes = 4;
    // A candidate pair the sweep met, two entries of sweep_: the visiting
    // one in the low half, the other in the high (one store a visit).
    using Visit = uint64_t;
    static constexpr Visit kNextVisited = uint64_t{1} << 32;
    // Two boxes in Sync's boxMerge_, the lower rank's in the low half.
    using BoxPair = uint64_t;
    // The sweep's lists (see PairTests): the candidates (then the trigger
    // pairs to test), the solid pairs to test. Only growing, filled by place.
    std::vector<Visit> visits_;
    std::vector<BoxPair> solidTests_;
    std::vector<uint32_t> solid_;      // the solid pairs of current_ (the ones Resolve looks at)
    std::vector<ContactData> foundContacts_;  // of the pairs in found_
    std::vector<int> groups_;  // the groups with boxes this step
    uint32_t contactSerial_ = 1;  // changes whenever touching_ is rebuilt
    uint32_t hearsChanges_ = 0;   // Component::contactChanges() when Diff set touching_'s hearsA, hearsB
    uint32_t slotEpoch_ = 0;      // changes whenever the body slots are rebuilt (unique across worlds)
    std::vector<Event> events_;  // only grows; the step's are [eventsFirst_, eventsEnd_), in pair order
    size_t eventsFirst_ = 0, eventsEnd_ = 0;
    bool quiet_ = false;  // the step's stays and exits are left out of events_ (see Diff)
    std::vector<Sides> exitSides_;     // of the exits in events_
    std::vector<Event> pending_;       // exits of removed colliders, not yet delivered
    std::vector<Sides> pendingSides_;  // of the exits in pending_
    // Exits of colliders that left inside a callback while no object of the
    // thread could hear one, as their pairs in touching_ (which holds still
    // while contacts are delivered): made into exits, ahead of pending_,
    // only should a component that hears exits be attached before they go out.
    // The first owedCount_ entries hold (the list is room, written by place).
    std::vector<int32_t> owedExits_;
    bool delivering_ = false;
    uint32_t owedCount_ = 0;
    std::vector<const Collider2D*> freed_;  // colliders freed while this world delivers (see NoteFreed)
    Stats stats_;
};

}  // namespace engine
