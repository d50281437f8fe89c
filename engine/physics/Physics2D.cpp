/*
 * Forwards each static call to the PhysicsWorld of the runtime that is current at that moment. No
 * state is kept here, so settings and the layer matrix belong to that world, and making another
 * runtime current switches to another set.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld& Physics2D::world() { return Runtime::Current().Get<PhysicsWorld>(); }

Vector2 Physics2D::gravity() { return world().gravity(); }
void Physics2D::SetGravity(Vector2 g) { world().SetGravity(g); }
bool Physics2D::queriesHitTriggers() { return world().queriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool on) { world().SetQueriesHitTriggers(on); }

// Kept for both orders of the two layers; a layer out of range logs a warning and changes nothing.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    world().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return world().GetIgnoreLayerCollision(layerA, layerB);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return world().OverlapCircle(point, radius, layerMask);
}
// The angle is in degrees, turning the box about its centre.
Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return world().OverlapBox(point, size, angle, layerMask);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    world().OverlapCircleAll(point, radius, out, layerMask);
    return out;
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    std::vector<Collider2D*> out;
    world().OverlapBoxAll(point, size, angle, out, layerMask);
    return out;
}
// The buffer is cleared first, so only its capacity carries over from an earlier query.
int Physics2D::OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& results, int layerMask) {
    return world().OverlapCircleAll(point, radius, results, layerMask);
}
int Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, std::vector<Collider2D*>& results,
                             int layerMask) {
    return world().OverlapBoxAll(point, size, angle, results, layerMask);
}

// A zero direction, or a negative or NaN distance, gives a hit without a collider. The world cuts
// longer rays to 1e5, the default 1e30 included.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return world().Raycast(origin, direction, distance, layerMask);
}

}  // namespace engine
