#pragma once
// The move step's target zone (with a trigger collider): the player's fighter
// entering it completes the step, and the zone goes.
#include "engine/core/Component.h"

class CollisionRange : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
