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
    explicit PhysicsParticleSource(Runtime& rt) : world_(rt.Get<PhysicsWorld>()) {}

    void OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<GameObject*>& hits) override {
        // Fighters' bodies are triggers: particles see them whatever the query setting.
        bool saved = world_.queriesHitTriggers();
        world_.SetQueriesHitTriggers(true);
        world_.OverlapCircleAll(center, radius, found_, layerMask);
        world_.SetQueriesHitTriggers(saved);
        for (Collider2D* c : found_) {
            GameObject* go = &c->gameObject();
            if (std::find(hits.begin(), hits.end(), go) == hits.end()) hits.push_back(go);
        }
    }

private:
    PhysicsWorld& world_;
    std::vector<Collider2D*> found_;
};

}  // namespace

void LinkParticlesToPhysics(Runtime& runtime) {
    auto& source = runtime.Get<PhysicsParticleSource>();
    runtime.Get<ParticleSimulation>().SetCollisionSource(&source);
}

}  // namespace engine
