/*
 * Builds the world capsule, turning the stored direction into the shape's own axis; any value but
 * Vertical gives Horizontal.
 */
#include "engine/physics/CapsuleCollider2D.h"

namespace engine {

WorldShape CapsuleCollider2D::BuildShape(const ShapeFrame& frame) const {
    return WorldShape::Capsule(frame, offset(), size_,
                               direction_ == CapsuleDirection2D::Vertical ? WorldShape::Axis::Vertical
                                                                          : WorldShape::Axis::Horizontal);
}

}  // namespace engine
