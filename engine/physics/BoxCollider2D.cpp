/*
 * Builds the collider's world box from its size and offset.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

WorldShape BoxCollider2D::BuildShape(const ShapeFrame& frame) const { return WorldShape::Box(frame, offset(), size_); }

}  // namespace engine
