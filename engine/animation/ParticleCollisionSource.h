#pragma once
// Where particle collisions come from: the physics module (or a test) answers
// which objects' colliders overlap a circle. Register one per runtime with
// ParticleSimulation::SetCollisionSource; without one, particles collide with nothing.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class ParticleCollisionSource {
public:
    virtual ~ParticleCollisionSource() = default;
    // Appends the object of every collider (triggers included) on a layer of
    // `layerMask` that overlaps the circle, each object once, in a stable order.
    virtual void OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<GameObject*>& hits) = 0;
};

}  // namespace engine
