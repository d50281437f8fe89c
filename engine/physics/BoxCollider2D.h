#pragma once
// A box collider: size and offset in the object's local space.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) {
        size_ = s;
        Reshaped();
    }

protected:
    WorldShape BuildShape(const ShapeFrame& frame) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
