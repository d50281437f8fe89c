#pragma once
// Base of the 2D colliders. A collider takes part in contacts and queries
// while it is enabled on an active object (it joins the world in OnEnable
// and leaves in OnDisable). The world keeps its shape in world space from its
// current size, offset and Transform, built again once any of them changed
// (the setters below tell it; transforms carry a change stamp), so a change
// made by code counts at once; on a root object whose rotation and scale
// kept their bits it is moved instead (the same result bit for bit, see
// Rebuild). See PhysicsWorld.h for the contact rules.
#include <cstdint>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool t) {
        isTrigger_ = t;
        Reshaped();
    }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) {
        offset_ = o;
        Reshaped();
    }

    // The enabled body on this object or the nearest parent, or null.
    Rigidbody2D* attachedRigidbody() const;
    // World-space bounding box of the current shape.
    Bounds bounds() const;

    // The shape in world space, from the current fields and Transform.
    WorldShape WorldGeometry() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual WorldShape BuildShape(const ShapeFrame& frame) const = 0;
    // Whether BuildShape gives one vertex, frame.Map(offset()), grown by a
    // radius that depends only on the frame's axes and the fields (a
    // circle): such a shape of a root that only moved is placed, not built.
    virtual bool PointShape() const { return false; }
    // Every setter of the shape or the trigger flag calls this: the world's
    // query index holds both.
    void Reshaped() {
        shapeBuilt_ = false;
        fieldsKept_ = false;
        if (world_) Transform::NoteChange();
    }

private:
    friend class PhysicsWorld;
    // What a step's walk over the colliders reads and writes comes first,
    // side by side (a few cache lines of the collider, not all of them).
    bool isTrigger_ = false;
    bool active_ = false;      // takes part in this step's contacts
    uint8_t group_ = 0;        // its layer's group in this step's boxes
    bool shapeBuilt_ = false;  // off when a field of the shape changes, or the collider joins the world
    bool fieldsKept_ = false;  // off when a field of the shape changes (shape_ holds them while on)
    bool rootKept_ = false;    // root_ holds, and shape_ was last built from its axes
    bool pointKept_ = false;   // besides, shape_ is a point shape whose terms root_ holds
    // The world shape and its box (below), built at Transform stamp
    // shapeStamp_ (see ShapeHolds): beside the flags, what the world reads
    // of a collider that kept its box is in one cache line with its object.
    uint64_t shapeStamp_ = 0;
    // Bookkeeping of the world while registered.
    Rigidbody2D* body_ = nullptr;
    uint32_t bodySlot_ = 0;       // the world's body slot of this object, where its body was found
    uint32_t bodySlotEpoch_ = 0;  // the world's slot table then (0: none)
    uint32_t rank_ = 0;       // in the world's list by instance id (where it was, once it left)
    uint32_t index_ = 0;      // in the world's list
    WorldShape shape_;
    b2AABB aabb_{};
    struct RootAxes {
        Quaternion rotation;  // the root's, when c0 and c1 were computed
        Vector3 scale;
        // A point shape's Map terms: unmoved.axisX * offset.x, unmoved.axisY * offset.y.
        Vector2 alongX, alongY;
        // WorldGeometry's frame of a root at position 0, its origin before
        // the position is added (the same sums: only the position changes).
        ShapeFrame unmoved;
        Vector2 c0, c1;  // the images of its unit axes (see WorldGeometry)
    };
    RootAxes root_{};  // what PlacePoint reads first
    Vector2 offset_{};
    PhysicsWorld* world_ = nullptr;
    int32_t contacts_ = -1;       // first of its contacts in the world's list
    uint32_t contactSerial_ = 0;  // the world's list that contacts_ points into
    // What a pair of it may deliver (PhysicsWorld::Link reads it
    // beside the links), worked out at Component::contactChanges() hearChanges_ (0: never).
    uint32_t hearChanges_ = 0;
    uint8_t hearHooks_ = 0;  // the hooks its side may hear (all, for a collider with a parent)
    uint8_t hearLayer_ = 0;  // its object's layer as filters see it (PhysicsWorld::kAnyLayer: all pass it)
    // The contact filters of its object's components that have contact
    // hooks, joined (PhysicsWorld::MayReach): worked out at
    // Component::contactChanges() reachFilters_ (0: never) and at its
    // object's componentsVersion reachVersion_.
    uint32_t reachLayers_ = 0;
    uint32_t reachFilters_ = 0;
    uint32_t reachVersion_ = 0;

    // Whether shape_ is what WorldGeometry() would give now: no field of it
    // changed, and no transform up the chain since it was built.
    bool ShapeHolds() const {
        if (!shapeBuilt_) return false;
        for (const Transform* t = &gameObject().transform(); t; t = t->parent())
            if (t->stamp() > shapeStamp_) return false;
        return true;
    }
    // shape_ as it is now.
    [[gnu::always_inline]] const WorldShape& CurrentShape() {
        if (!ShapeHolds() && !PlacePoint()) Rebuild();
        return shape_;
    }
    // shape_ and aabb_ built again. Colliders on root objects (most skill
    // objects) mostly only move: while the object's rotation and scale keep
    // their bits, the frame's axes are those kept in root_, and only the
    // position is added to its origin; the result is bit for bit what
    // WorldGeometry() gives, as the same operations run on the same values.
    void Rebuild();
    // A root's point shape (see PointShape) that only moved, its fields
    // kept: its vertex placed by Rebuild's sums (the frame's origin, then
    // Map's two terms, kept in root_), its radius kept. False, and nothing
    // done, when that does not hold.
    [[gnu::always_inline]] bool PlacePoint() {
        const Transform& t = gameObject().transform();
        if (!pointKept_ || !fieldsKept_ || t.parent() || !SameBits(t.localRotation(), root_.rotation) ||
            !SameBits(t.localScale(), root_.scale))
            return false;
        const Vector3 p = t.localPosition();
        aabb_ = shape_.MoveCircle(root_.unmoved.origin + Vector2{p.x, p.y} + root_.alongX + root_.alongY);
        shapeStamp_ = Transform::changes();
        shapeBuilt_ = true;
        return true;
    }
    template <class T> static bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
};

}  // namespace engine
