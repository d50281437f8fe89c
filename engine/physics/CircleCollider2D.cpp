#include "engine/physics/CircleCollider2D.h"

namespace engine {

WorldShape CircleCollider2D::BuildShape(const ShapeFrame& frame) const {
    return WorldShape::Circle(frame, offset(), radius_);
}

void CircleCollider2D::MoveShape(WorldShape& shape, const ShapeFrame& frame) const {
    // The radius depends only on radius_ and the frame's axes, which hold.
    shape.MoveCircle(frame.Map(offset()));
}

}  // namespace engine
