/*
 * Start fixes the collision mask, the counter and the facing once, so a target that moves later is
 * not followed; the particle callback then advances the counter.
 */
#include "game/fight/diagnostics/TestCollisionParticle.h"

#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "game/fight/manager/FightLayers.h"

void TestCollisionParticle::Start() {
    if (!PSystem) PSystem = GetComponent<engine::ParticleSystem>();
    if (PSystem) PSystem->SetCollidesWith(FightLayers::Mask(FightLayers::SkillPlayer) | FightLayers::Mask(FightLayers::SkillEnemy));
    currentCollison = 0;
    if (engine::GameObject* target = targetTranform.Get()) {
        const engine::Vector3 d = target->transform().position() - transform().position();
        // atan2 gives radians and the rotation takes degrees: a target equally far right and up
        // gives 45.
        transform().SetRotation(engine::Quaternion::AngleAxisZ(std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg));
    }
}

void TestCollisionParticle::OnParticleCollision(engine::GameObject&) {
    if (currentCollison < maxCollisionNumber) ++currentCollison;
}
