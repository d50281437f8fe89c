#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D(const Collider2D& o) : Component(o), isTrigger_(o.isTrigger_), offset_(o.offset_) {}

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(this, false);
    PhysicsWorld::NoteFreed(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (PhysicsWorld* w = world_ ? world_ : Runtime::Current().Find<PhysicsWorld>()) return w->FindBody(*this);
    return nullptr;
}

WorldShape Collider2D::WorldGeometry() const {
    // Compose the 2D part of each level's rotate-scale-translate, up to the root.
    ShapeFrame f;
    for (const Transform* t = &gameObject().transform(); t; t = t->parent()) {
        Quaternion q = t->localRotation();
        Vector3 s = t->localScale();
        Vector3 p = t->localPosition();
        Vector2 c0{(1 - 2 * (q.y * q.y + q.z * q.z)) * s.x, 2 * (q.x * q.y + q.w * q.z) * s.x};
        Vector2 c1{2 * (q.x * q.y - q.w * q.z) * s.y, (1 - 2 * (q.x * q.x + q.z * q.z)) * s.y};
        f.origin = c0 * f.origin.x + c1 * f.origin.y + Vector2{p.x, p.y};
        f.axisX = c0 * f.axisX.x + c1 * f.axisX.y;
        f.axisY = c0 * f.axisY.x + c1 * f.axisY.y;
    }
    return BuildShape(f);
}

Bounds Collider2D::bounds() const {
    b2AABB box = WorldGeometry().Aabb();
    b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    return Bounds{{c.x, c.y, transform().position().z}, {e.x, e.y, 0}};
}

void Collider2D::OnEnable() { Runtime::Current().Get<PhysicsWorld>().AddCollider(this); }

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(this, true);
}

void Collider2D::OnDestroy() {
    if (world_) world_->RemoveCollider(this, true);
}

}  // namespace engine
