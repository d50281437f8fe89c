#pragma once
// What a solid contact tells each of its two sides. `collider` and `rigidbody`
// are the other side; `ownCollider` and `ownRigidbody` the side receiving it.
// `normal` points from the other collider toward the receiving one;
// `relativeVelocity` is the other side's velocity minus the receiving side's,
// taken before the contact was resolved. Exit reports carry the last values
// seen while touching. The pointers are valid during the callback only.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Collider2D* ownCollider = nullptr;
    Rigidbody2D* ownRigidbody = nullptr;
    Vector2 contactPoint{};
    Vector2 normal{};
    Vector2 relativeVelocity{};

    // The other side's object and transform.
    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace engine
