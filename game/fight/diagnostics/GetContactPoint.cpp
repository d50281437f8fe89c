/*
 * Tests this object's collider against the one that touched it, by their world shapes, and logs
 * one point at most. Without a collider of its own it logs nothing.
 */
#include "game/fight/diagnostics/GetContactPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/WorldShape.h"

void GetContactPoint::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* own = GetComponent<engine::Collider2D>();
    if (!own) return;
    engine::WorldShape::Contact contact;
    // The contact is read only when this returns true.
    const bool touching = engine::WorldShape::Touch(own->WorldGeometry(), other.WorldGeometry(), 0.01f, contact);
    engine::Log::Debug("{}: {} contact point(s) with {}{}", gameObject().name(), touching ? 1 : 0,
                       other.gameObject().name(),
                       touching ? " at (" + std::to_string(contact.point.x) + ", " + std::to_string(contact.point.y) + ")" : "");
}
