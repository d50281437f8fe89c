#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
#include <string_view>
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
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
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

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
