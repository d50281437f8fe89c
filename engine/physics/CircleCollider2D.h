#pragma once
// A circle collider: radius and offset in the object's local space (the
// radius grows with the larger of the two scale factors).
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        Reshaped();
    }

protected:
    WorldShape BuildShape(const ShapeFrame& frame) const override;
    bool PointShape() const override { return true; }  // its centre; the radius depends on the axes

private:
    float radius_ = 0.5f;
};

}  // namespace engine
