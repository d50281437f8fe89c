/*
 * Converts points between local and world space and edits the hierarchy. World values are not
 * stored but worked out up the parent chain, so moving a parent moves its children without writing
 * to them. SetParent has the most to keep in step: child lists, watcher counts, the change stamp,
 * the scene and the active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Scales multiply axis by axis without regard to rotation, so under a turned parent with uneven
// scale the result is an approximation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5,0,0), local (1,0,0)
    // becomes (7,0,0). InverseTransformPoint undoes this in reverse order, from the topmost
    // ancestor down.
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation_.Inverse() * (p - localPosition_);
    // An axis of scale 0 cannot be undone; it gives 0 instead of infinity.
    auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
    return {p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Read before parent_ changes, since afterwards these would be worked out through the new
    // parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = gameObject_->activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    // The watchers below move to the new ancestors.
    for (Transform* a = parent_; a && watchers_; a = a->parent_) a->watchers_ -= watchers_;
    // Must change between the two loops: the first takes the watchers off the old chain, the
    // second adds them to the new one.
    parent_ = newParent;
    for (Transform* a = parent_; a && watchers_; a = a->parent_) a->watchers_ += watchers_;
    Component::NoteContactChange();  // the parents' components may hear its contacts
    Wrote();
    if (parent_) {
        // Room for four children at the first: spares a parent the first regrowths.
        if (parent_->children_.capacity() == 0) parent_->children_.reserve(4);
        parent_->children_.push_back(this);
        gameObject_->MoveToScene(parent_->gameObject_->scene_);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under a parent of scale 2 gives local 3. A parent axis of 0 leaves the
        // world value as it is.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    gameObject_->RecomputeActive();
    bool nowActive = gameObject_->activeInHierarchy();
    if (wasActive != nowActive) gameObject_->PropagateActive(nowActive);
}

void Transform::Watch(int delta) {
    for (Transform* t = this; t; t = t->parent_) t->watchers_ += delta;
}

// Each round matches one name among the direct children. The first live match is final: a later
// sibling of the same name is not tried if the rest of the path fails. An empty path gives this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* ch : cur->children_)
            if (ch->gameObject_->name() == part && !ch->gameObject_->IsDestroying()) { next = ch; break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.insert(sib.begin(), this);
}

}  // namespace engine
