#pragma once
// Draws the particles of a coin effect in towards a point: from 0.2 s after
// the effect is switched on, every frame each live particle sits on the line
// from twice _endPosition's world position to where it is, by its remaining
// share of life. (Twice the position, as authored: with the end point at the
// origin both agree.)
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class GoldCollect : public engine::Component {
public:
    static constexpr float kDelay = 0.2f;
    engine::Weak<engine::Transform> _endPosition;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Attract();
    engine::ParticleSystem* system_ = nullptr;
};
