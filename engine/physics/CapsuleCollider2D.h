#pragma once
// A capsule collider: a box of `size` whose short sides are rounded. A
// vertical capsule's radius is half its width and its segment runs along y;
// a horizontal one's radius is half its height. A capsule no longer than it
// is wide is a circle.
#include <cstdint>

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D : uint8_t { Vertical, Horizontal };

class CapsuleCollider2D : public Cloneable<CapsuleCollider2D, Collider2D> {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) {
        size_ = s;
        Reshaped();
    }
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D d) {
        direction_ = d;
        Reshaped();
    }

protected:
    WorldShape BuildShape(const ShapeFrame& frame) const override;

private:
    Vector2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
