#pragma once
// Where particle collisions come from: the physics module (or a test) answers
// which objects' colliders overlap a circle. Register one per runtime with
// ParticleSimulation::SetCollisionSource; without one, particles collide with nothing.
#include <cstdint>
#include <span>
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
    // The circles of `centers` (one radius) in turn, each answered as
    // OverlapCircle would: `hits` gets their objects one circle after the
    // other and `counts[i]` how many circle i has (both cleared first). Nothing
    // may change between the circles. This asks OverlapCircle for each; a
    // source with many colliders answers them together.
    virtual void OverlapCircles(std::span<const Vector2> centers, float radius, int layerMask,
                                std::vector<GameObject*>& hits, std::vector<uint32_t>& counts) {
        hits.clear();
        counts.clear();
        for (const Vector2 c : centers) {
            one_.clear();
            OverlapCircle(c, radius, layerMask, one_);
            hits.insert(hits.end(), one_.begin(), one_.end());
            counts.push_back(static_cast<uint32_t>(one_.size()));
        }
    }

private:
    std::vector<GameObject*> one_;  // one circle's answer
};

}  // namespace engine
