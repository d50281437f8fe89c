/*
 * Keeps one body's motion settings and reads or writes its pose straight through the transform,
 * leaving stepped movement to PhysicsWorld. Enabling registers the body; disabling or destruction
 * removes it. Type and simulation changes notify the world, which otherwise reuses earlier pairs
 * and query boxes.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The world link and any pending move target are not copied; a clone registers through its own
// OnEnable.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Cloneable<Rigidbody2D>(o),
      bodyType_(o.bodyType_),
      constraints_(o.constraints_),
      velocity_(o.velocity_),
      gravityScale_(o.gravityScale_),
      simulated_(o.simulated_) {}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    if (world_ && t != bodyType_) world_->BodyTypeChanged();
    bodyType_ = t;
    // Leftover motion is dropped here because SetVelocity and MovePosition ignore calls while the
    // body is static.
    if (t == RigidbodyType2D::Static) {
        velocity_ = {};
        hasMoveTarget_ = false;
    }
}

void Rigidbody2D::SetSimulated(bool s) {
    simulated_ = s;
    if (world_) world_->SimulationChanged();  // queries skip non-simulated bodies' colliders
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (bodyType_ != RigidbodyType2D::Static) velocity_ = v;
}

Vector2 Rigidbody2D::position() const { return transform().position(); }

void Rigidbody2D::SetPosition(Vector2 p) {
    // Current z is written back, so a 2D move keeps depth.
    Vector3 cur = transform().position();
    transform().SetPosition({p.x, p.y, cur.z});
}

float Rigidbody2D::rotation() const {
    // Follows the turned x axis: 270 degrees gives (0, -1), read back as -90.
    Vector3 r = transform().rotation() * Vector3{1, 0, 0};
    return std::atan2(r.y, r.x) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) { transform().SetRotation(Quaternion::AngleAxisZ(degrees)); }

void Rigidbody2D::MovePosition(Vector2 p) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    moveTarget_ = p;
    hasMoveTarget_ = true;
}

void Rigidbody2D::OnEnable() {
    transform_ = &transform();
    Runtime::CurrentGet<PhysicsWorld>().AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveBody(this);
}

}  // namespace engine
