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

namespace {

// The images of a level's unit axes under its rotation and scale (2D part).
void LevelAxes(Quaternion q, Vector3 s, Vector2& c0, Vector2& c1) {
    c0 = {(1 - 2 * (q.y * q.y + q.z * q.z)) * s.x, 2 * (q.x * q.y + q.w * q.z) * s.x};
    c1 = {2 * (q.x * q.y - q.w * q.z) * s.y, (1 - 2 * (q.x * q.x + q.z * q.z)) * s.y};
}

// f mapped by one level's rotate-scale, the translation not yet added.
void RotateScale(ShapeFrame& f, Vector2 c0, Vector2 c1) {
    f.origin = c0 * f.origin.x + c1 * f.origin.y;
    f.axisX = c0 * f.axisX.x + c1 * f.axisX.y;
    f.axisY = c0 * f.axisY.x + c1 * f.axisY.y;
}

// f mapped by one level's rotate-scale-translate.
void Compose(ShapeFrame& f, Vector2 c0, Vector2 c1, Vector3 p) {
    RotateScale(f, c0, c1);
    f.origin = f.origin + Vector2{p.x, p.y};
}

}  // namespace

WorldShape Collider2D::WorldGeometry() const {
    // Compose the 2D part of each level's rotate-scale-translate, up to the root.
    ShapeFrame f;
    for (const Transform* t = &gameObject().transform(); t; t = t->parent()) {
        Vector2 c0, c1;
        LevelAxes(t->localRotation(), t->localScale(), c0, c1);
        Compose(f, c0, c1, t->localPosition());
    }
    return BuildShape(f);
}

void Collider2D::Rebuild() {
    const Transform& t = gameObject().transform();
    if (t.parent()) {
        shape_ = WorldGeometry();
        rootKept_ = false;
        pointKept_ = false;
    } else {
        // WorldGeometry's one level, its axes kept while rotation and scale keep their bits.
        const Quaternion q = t.localRotation();
        const Vector3 s = t.localScale();
        const bool axesHold = rootKept_ && SameBits(q, root_.rotation) && SameBits(s, root_.scale);
        if (!axesHold) {
            root_.rotation = q;
            root_.scale = s;
            LevelAxes(q, s, root_.c0, root_.c1);
            // Compose of the identity frame but for the position, added per move.
            root_.unmoved = ShapeFrame{};
            RotateScale(root_.unmoved, root_.c0, root_.c1);
        }
        ShapeFrame f = root_.unmoved;
        const Vector3 p = t.localPosition();
        f.origin = f.origin + Vector2{p.x, p.y};
        shape_ = BuildShape(f);
        rootKept_ = true;
        // From here on placed while it only moves (PlacePoint).
        pointKept_ = PointShape();
        if (pointKept_) {
            root_.alongX = f.axisX * offset_.x;
            root_.alongY = f.axisY * offset_.y;
        }
    }
    aabb_ = shape_.Aabb();
    shapeStamp_ = Transform::changes();
    shapeBuilt_ = true;
    fieldsKept_ = true;
}

Bounds Collider2D::bounds() const {
    b2AABB box = WorldGeometry().Aabb();
    b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    return Bounds{{c.x, c.y, transform().position().z}, {e.x, e.y, 0}};
}

void Collider2D::OnEnable() { Runtime::CurrentGet<PhysicsWorld>().AddCollider(this); }

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(this, true);
}

void Collider2D::OnDestroy() {
    if (world_) world_->RemoveCollider(this, true);
}

}  // namespace engine
