#pragma once
// Shows a pooled effect: takes an object of the key's pool, places it, sets
// the life of its DisableWithTime when asked, and switches it on. A key
// without a pool shows nothing. One still showing is cut short as switching
// it off and on again would; a lone DisableWithTime is restarted in place,
// which comes to the same outside a construction scope (contact hooks and
// sequences, where Show runs, are never inside one).
#include <string_view>

#include "engine/core/Math.h"
#include "game/core/PoolQueue.h"

namespace engine {
class GameObject;
}

class HitEffect {
public:
    // `lifetime` < 0 keeps the template's time. Returns the object or null.
    static engine::GameObject* Show(std::string_view key, engine::Vector3 position, float lifetime = -1);
    // The same through the caller's memo of the key's pool: an object that
    // shows one key again and again finds its pool once.
    static engine::GameObject* Show(std::string_view key, PoolRef& pool, engine::Vector3 position,
                                    float lifetime = -1);
    // A point inside a sphere of `radius` around the origin (uniform; one draw set).
    static engine::Vector3 RandomInsideSphere(float radius);
    // The volume of effect sounds: the stored "enableSound" (1 when missing).
    static float SoundVolume();
};
