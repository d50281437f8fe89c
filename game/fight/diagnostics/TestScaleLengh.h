#pragma once
// Developer aid: grows a box and a particle renderer like a beam, from 2 to 18
// units, each time it is switched on.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider2D;
class ParticleSystemRenderer;
}  // namespace engine

class TestScaleLengh : public engine::Component {
public:
    engine::ParticleSystemRenderer* parRender = nullptr;
    float lengh = 2;
    float speed = 10;
    bool notCollisonEnemy = false;
    engine::BoxCollider2D* box = nullptr;

    void OnEnable() override;

private:
    engine::Routine Grow();
};
