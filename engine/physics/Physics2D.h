#pragma once
// Static front end of the current runtime's PhysicsWorld: settings, the
// layer collision matrix and queries (see PhysicsWorld.h for the rules).
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    // Every layer but "Ignore Raycast" (layer 2): the default of the queries.
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    static PhysicsWorld& world();

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // First collider touching the circle or box (nearest to its centre, then
    // the earliest created), or null.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    // Every collider touching it, in the same order.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);
    // The same into a caller's buffer (no allocation once it has grown); returns the count.
    static int OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& results,
                                int layerMask = DefaultRaycastLayers);
    static int OverlapBoxAll(Vector2 point, Vector2 size, float angle, std::vector<Collider2D*>& results,
                             int layerMask = DefaultRaycastLayers);

    // First collider along the ray within `distance` (endless by default).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1.0e30f,
                                int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
