/*
 * Reaches the other side's object through `collider`, which must be set: neither accessor checks
 * it.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }
Transform& Collision2D::transform() const { return collider->transform(); }

}  // namespace engine
