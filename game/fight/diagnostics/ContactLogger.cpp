/*
 * Turns engine contact callbacks into debug log lines. Each handler tests its own flag in logs_,
 * fixed at construction, and hands the other object to Write, which names both sides; a contact
 * kind switched off is dropped silently.
 */
#include "game/fight/diagnostics/ContactLogger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

void ContactLogger::Write(std::string_view kind, const engine::GameObject& other) const {
    engine::Log::Debug("{}: {} contact with {}", gameObject().name(), kind, other.name());
}

void ContactLogger::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (logs_.solid) Write("solid", collision.gameObject());
}

void ContactLogger::OnParticleCollision(engine::GameObject& other) {
    if (logs_.particle) Write("particle", other);
}

void ContactLogger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (logs_.trigger) Write("trigger", other.gameObject());
}
