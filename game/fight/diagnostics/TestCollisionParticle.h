#pragma once
// Developer aid: on its first frame its particles collide with both sides'
// skill layers and it turns to face `targetTranform`; it counts particle
// contacts up to maxCollisionNumber.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class TestCollisionParticle : public engine::Component {
public:
    engine::ParticleSystem* PSystem = nullptr;             // the one on the object when unset
    std::array<engine::GameObject*, 3> CollisionEvents{};  // not used
    int layer = 0;                                         // not used
    int maxCollisionNumber = 3;
    int currentCollison = 0;
    engine::Weak<engine::GameObject> targetTranform;

    void Start() override;
    void OnParticleCollision(engine::GameObject& other) override;
};
