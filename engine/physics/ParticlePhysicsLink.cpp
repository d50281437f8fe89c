/*
 * Answers the particles' overlap questions from the physics world: a query fills found_ with
 * colliders, and AddObjects turns them into distinct game objects for the caller.
 * LinkParticlesToPhysics hands this source to the simulation. Both queries share the member
 * buffers, so one must end before the next begins.
 */
#include "engine/physics/ParticlePhysicsLink.h"

#include <algorithm>
#include <vector>

#include "engine/animation/ParticleCollisionSource.h"
#include "engine/animation/ParticleSimulation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

class PhysicsParticleSource : public System, public ParticleCollisionSource {
public:
    explicit PhysicsParticleSource(Runtime& rt) : world_(rt.Get<PhysicsWorld>()) {
        found_.reserve(1024);
        foundCounts_.reserve(1024);
    }

    // Appends to hits without clearing it; an object already there is not added again, as the
    // search starts at 0.
    void OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<GameObject*>& hits) override {
        // Fighters' bodies are triggers: particles see them whatever the query setting.
        bool saved = world_.queriesHitTriggers();
        world_.SetQueriesHitTriggers(true);
        world_.OverlapCircleAll(center, radius, found_, layerMask);
        // Put back at once: the setting belongs to the world, and every other query reads it.
        world_.SetQueriesHitTriggers(saved);
        AddObjects(found_.begin(), found_.end(), hits, 0);
    }

    void OverlapCircles(std::span<const Vector2> centers, float radius, int layerMask, std::vector<GameObject*>& hits,
                        std::vector<uint32_t>& counts) override {
        bool saved = world_.queriesHitTriggers();
        world_.SetQueriesHitTriggers(true);
        world_.OverlapCirclesAll(centers, radius, layerMask, found_, foundCounts_);
        world_.SetQueriesHitTriggers(saved);
        hits.clear();
        counts.assign(centers.size(), 0);
        if (found_.empty()) return;  // most bursts touch nothing
        auto next = found_.begin();
        // found_ holds the circles' colliders back to back: with foundCounts_ 2, 0, 1, circle 0
        // owns the first two and circle 2 the third.
        for (size_t i = 0; i < foundCounts_.size(); ++i) {
            const uint32_t n = foundCounts_[i];
            if (n == 0) continue;  // most circles of a burst that touches
            const size_t before = hits.size();
            // Searched from this circle's first entry only: an object met by two circles is listed
            // for both, while its several colliders in one circle count once, so counts[i] may be
            // less than n.
            AddObjects(next, next + n, hits, before);
            next += n;
            counts[i] = static_cast<uint32_t>(hits.size() - before);
        }
    }

private:
    using Found = std::vector<Collider2D*>::const_iterator;
    // Appends the objects of [first, last) to `hits`, each once from `from` on.
    static void AddObjects(Found first, Found last, std::vector<GameObject*>& hits, size_t from) {
        for (Found c = first; c != last; ++c) {
            GameObject* go = &(*c)->gameObject();
            if (std::find(hits.begin() + static_cast<std::ptrdiff_t>(from), hits.end(), go) == hits.end())
                hits.push_back(go);
        }
    }

    PhysicsWorld& world_;
    std::vector<Collider2D*> found_;
    std::vector<uint32_t> foundCounts_;
};

}  // namespace

void LinkParticlesToPhysics(Runtime& runtime) {
    auto& source = runtime.Get<PhysicsParticleSource>();
    runtime.Get<ParticleSimulation>().SetCollisionSource(&source);
}

}  // namespace engine
