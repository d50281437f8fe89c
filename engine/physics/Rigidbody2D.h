#pragma once
// A 2D body. The world moves it on each fixed step (see PhysicsWorld.h):
// dynamic bodies fall under gravity and are pushed out of solid colliders,
// kinematic bodies move by their velocity only, static bodies stay put.
// The body's object Transform holds its position: setting the position or
// rotation here (or on the Transform) teleports it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D : uint8_t { Dynamic, Kinematic, Static };

enum class RigidbodyConstraints2D : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D c) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(c)) == static_cast<uint8_t>(c);
}

class Rigidbody2D : public Cloneable<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    // Switching to static stops the body; other switches keep its velocity.
    void SetBodyType(RigidbodyType2D t);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    bool isDynamic() const { return bodyType_ == RigidbodyType2D::Dynamic; }
    bool isStatic() const { return bodyType_ == RigidbodyType2D::Static; }

    // A static body has no velocity; setting one is ignored.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float s) { gravityScale_ = s; }

    // Frozen axes keep their position and lose their velocity on the next step.
    // The world never turns a body (no angular motion), so FreezeRotation always holds.
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D c) { constraints_ = c; }

    // A body that is not simulated takes no part in contacts or queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool s);

    // World position and rotation (degrees about z) of the body's object.
    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const;
    void SetRotation(float degrees);

    // Moves the body to `p` during the next fixed step (velocity unchanged,
    // no gravity for that step; a frozen axis stays where it is).
    void MovePosition(Vector2 p);
    bool hasPendingMove() const { return hasMoveTarget_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    Vector2 velocity_{};
    float gravityScale_ = 1.0f;
    bool simulated_ = true;
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_{};
    // Its object's (set when switched on): the step reads it beside the
    // fields above, not through the object pointer a line away.
    Transform* transform_ = nullptr;
    PhysicsWorld* world_ = nullptr;  // set while registered
    uint32_t index_ = 0;             // in the world's list (where it was, once it left)
    uint32_t slot_ = 0;              // the world's body slot it was last put in
    uint32_t slotEpoch_ = 0;         // the world's slot table then (0: none)
};

}  // namespace engine
