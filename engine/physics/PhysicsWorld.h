#pragma once
// The 2D physics of one runtime (Runtime::Get<PhysicsWorld>(); Physics2D
// is the static front end). It runs as the Phase::Physics hook of every
// fixed step:
//   1. bodies move: dynamic ones gain gravity x gravity scale, then every
//      simulated dynamic or kinematic body moves by its velocity (or to its
//      MovePosition target); frozen axes keep their position and velocity 0;
//   2. every collider's world shape is rebuilt and its broad-phase proxy
//      moved (b2BroadPhase over a b2DynamicTree, boxes widened ahead of the
//      body's motion); the pairs whose boxes overlap are filtered and tested
//      (b2Distance);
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
// frame); the component's own enabled flag is not looked at. Callbacks may switch, destroy or create anything: the step's
// events are collected first; an event whose pair was ended by an earlier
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
// unless queriesHitTriggers is off. "First" hits are the nearest (distance
// from the query centre, or along the ray), ties broken by creation order.
// A ray that starts inside a collider hits it at distance 0 with the normal
// opposite to the ray.
//
// Steady state allocates nothing: lists, pair buffers and tree nodes are
// reused. Settings (gravity, layer matrix, query flag) belong to this world,
// so each runtime starts from the defaults.
#include <box2d/b2_broad_phase.h>

#include <cstdint>
#include <utility>
#include <vector>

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
    void SetContactOffset(float d) { contactOffset_ = d < 0 ? 0 : d; }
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

    struct Stats {
        int colliders = 0;
        int bodies = 0;
        int candidatePairs = 0;  // pairs whose broad-phase boxes overlap
        int testedPairs = 0;     // narrow-phase tests of the last step
        int touchingPairs = 0;  // pairs in contact after the last step
        int events = 0;         // enter + stay + exit reports of the last step
    };
    const Stats& stats() const { return stats_; }

    // Registration, called by the components.
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c, bool report);
    void AddBody(Rigidbody2D* b);
    void RemoveBody(Rigidbody2D* b);
    // The enabled body on the collider's object or its nearest parent.
    Rigidbody2D* FindBody(const Collider2D& c) const;

private:
    Rigidbody2D* BodyOf(const Collider2D& c) const;  // FindBody with the step's cache
    enum class Kind : uint8_t { Trigger, Collision };
    enum class EventType : uint8_t { Enter, Stay, Exit };
    struct Pair {
        uint64_t keyA = 0, keyB = 0;  // instance ids, keyA < keyB
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        Kind kind = Kind::Trigger;
        bool announced = false;  // its enter has been delivered
        Vector2 point{};
        Vector2 normal{};    // from a toward b
        Vector2 relative{};  // b's velocity minus a's
    };
    struct Event {
        uint64_t keyA = 0, keyB = 0;
        Weak<Collider2D> a, b;
        Kind kind = Kind::Trigger;
        EventType type = EventType::Enter;
        Vector2 point{}, normal{}, relative{};
    };
    struct Candidate {  // colliders whose broad-phase proxies overlap
        uint64_t keyA, keyB;
        Collider2D* a;
        Collider2D* b;
    };
    struct Hit {
        float distance;
        uint64_t id;
        Collider2D* collider;
    };

    void Integrate(float dt);
    void Sync(float dt);
    void UpdateCandidates();
    void AddPair(void* userA, void* userB);  // b2BroadPhase::UpdatePairs callback
    void FindPairs();
    void Resolve();
    void Diff();
    void Dispatch();
    void Deliver(const Event& e);
    void DeliverToSide(const Event& e, bool sideA);
    void DrainPending();
    Pair* FindPair(uint64_t keyA, uint64_t keyB);
    static Event MakeEvent(const Pair& p, EventType type);
    bool LayersMeet(int a, int b) const;
    bool QueryEligible(const Collider2D& c, int layerMask) const;
    int Overlap(const WorldShape& query, Vector2 centre, int layerMask);
    Vector2 VelocityOf(const Collider2D& c) const;
    void MoveBody(Rigidbody2D& b, Vector2 delta);
    friend class ::b2BroadPhase;

    Runtime& runtime_;
    Runtime::HookId hook_ = 0;
    Vector2 gravity_{0, -9.81f};
    bool queriesHitTriggers_ = true;
    float contactOffset_ = 0.01f;
    uint32_t layerMasks_[32];

    b2BroadPhase broadPhase_;
    std::vector<Collider2D*> colliders_;  // by instance id
    std::vector<Rigidbody2D*> bodies_;    // by instance id
    std::vector<std::pair<const GameObject*, Rigidbody2D*>> bodyByObject_;  // by address
    std::vector<Candidate> candidates_;  // by key
    std::vector<Candidate> fresh_, merged_;
    std::vector<Hit> hits_;
    std::vector<Pair> touching_;  // by key
    std::vector<Pair> current_;
    uint64_t bodyEpoch_ = 1;  // changes whenever a body joins or leaves
    std::vector<Event> events_;
    std::vector<Event> pending_;  // exits of removed colliders, not yet delivered
    bool delivering_ = false;
    Stats stats_;
};

}  // namespace engine
