/*
 * Builds the world circle from the local radius and offset.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

WorldShape CircleCollider2D::BuildShape(const ShapeFrame& frame) const {
    return WorldShape::Circle(frame, offset(), radius_);
}

}  // namespace engine
