#pragma once
// Developer aid: on a trigger contact, logs (debug log) up to two points where
// the touched collider meets this object's collider.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GetContactPoint : public engine::Component {
public:
    std::array<engine::Vector2, 20> contactPoint{};  // made at construction, not used

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
