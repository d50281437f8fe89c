#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}

    GameObject& gameObject() const { return *gameObject_; }

    // Local values, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { Write(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Write(localRotation_, q); }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Write(localScale_, s); }

    // World values. Inline: most objects are roots, whose world values are
    // the local ones (a child goes through its parent's transform).
    Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void SetPosition(Vector3 p) { Write(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p); }
    Quaternion rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
    void SetRotation(Quaternion q) { Write(localRotation_, parent_ ? parent_->rotation().Inverse() * q : q); }
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void Translate(Vector3 d) { SetPosition(position() + d); }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return (i >= 0 && i < childCount()) ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by a relative path of names ("Body/Head").
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // A stamp for caches of world-space shapes (the physics query index). It
    // moves on every write that changes a watched transform (one whose world values a
    // cache holds: a cache entry watches its transform, which counts for the
    // transform and every ancestor), on reparenting one, and on NoteChange
    // (other inputs of such caches). Equal stamps: nothing watched changed.
    // Per thread, like the runtime that owns the transforms.
    static uint64_t changes() { return changes_; }
    static void NoteChange() { ++changes_; }
    // The stamp of this transform's last change while watched (0: none): a
    // world shape built at stamp S still holds while no transform up its
    // chain has a later one.
    uint64_t stamp() const { return stamp_; }
    bool watched() const { return watchers_ != 0; }
    // One more (+1) or one fewer (-1) cache entry reads this transform.
    void Watch(int delta);

private:
    friend class GameObject;
    friend class Runtime;
    // A write of the value already held, bit for bit, leaves the stamp as it
    // is (the caches hold that value already): game code often sets a value
    // it already has each frame. Any other bits (-0 over 0) count as a write.
    template <class T>
    void Write(T& field, const T& value) {
        static_assert(sizeof(T) % sizeof(float) == 0 && std::is_trivially_copyable_v<T>, "float fields, no padding");
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        Wrote();
    }
    void Wrote() {
        if (watchers_) stamp_ = ++changes_;
    }
    static inline thread_local uint64_t changes_ = 0;
    // What a move reads and writes (parent, position, watchers, stamp) side
    // by side, then the rest of what world values read: the fixed step
    // touches a line or two of each moving object, not three.
    Transform* parent_ = nullptr;
    Vector3 localPosition_{};
    int32_t watchers_ = 0;  // watching cache entries here and below
    uint64_t stamp_ = 0;
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    GameObject* gameObject_;
    std::vector<Transform*> children_;
};

}  // namespace engine
