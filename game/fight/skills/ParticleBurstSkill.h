#pragma once
// The shared mechanism of the particle bursts (SkillParticle, SkillParMigra):
// Shoot resets the count, keeps the opponent and the per-hit damage
// (dmgSkill / maxCollisionNumber), faces the direction, sets the particles'
// collision mask and plays. Each particle contact report on an object tagged
// "Enemy" or "Player" hits the opponent given to Shoot: counted hits up to
// maxCollisionNumber, then zero-damage hits. The two bursts differ by the
// rules below.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class BaseController;

class ParticleBurstSkill : public engine::Component {
public:
    struct Rules {
        bool restartOnShoot;     // restart the system from time 0 before playing
        bool lastHitPushes;      // the last counted hit is a push with lock 0.3 s
        bool beyondLimitPushes;  // zero-damage hits push (lock 0.3 s) instead of plain combo hits
    };

    engine::ParticleSystem* PSystem = nullptr;  // taken at creation
    int maxCollisionNumber = 3;
    int currentCollison = 0;
    float dmgSkill = 0;  // damage of one counted hit
    engine::Weak<BaseController> targetBaseController;

    void Shoot(engine::Vector3 direction, float dmgSkill, int layer, BaseController* targetBase);

    void Awake() override;
    void OnParticleCollision(engine::GameObject& other) override;

protected:
    explicit ParticleBurstSkill(Rules rules) : rules_(rules) {}

private:
    Rules rules_;
};
