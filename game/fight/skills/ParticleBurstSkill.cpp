/*
 * Plays a particle system whose contacts deal counted hits to one chosen fighter. Shoot prepares
 * the count, damage share and collision mask before playing. OnParticleCollision takes a contact
 * only as a signal: the hit goes to the fighter given to Shoot, not to the object touched.
 */
#include "game/fight/skills/ParticleBurstSkill.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/skills/SkillSide.h"

void ParticleBurstSkill::Awake() { PSystem = GetComponent<engine::ParticleSystem>(); }

void ParticleBurstSkill::Shoot(engine::Vector3 direction, float damage, int layer, BaseController* targetBase) {
    currentCollison = 0;
    targetBaseController = targetBase;
    // The floor of 1 avoids a division by zero and matches the limit used on contact: 90 damage
    // over 3 hits is 30 each.
    dmgSkill = damage / static_cast<float>(std::max(maxCollisionNumber, 1));
    transform().SetRotation(engine::Quaternion::AngleAxisZ(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg));
    if (!PSystem) return;
    PSystem->collisionEnabled = true;
    PSystem->SetCollidesWith(layer);
    if (rules_.restartOnShoot) PSystem->Simulate(0, true, true);
    PSystem->Play();
}

void ParticleBurstSkill::OnParticleCollision(engine::GameObject& other) {
    if (!SkillSide::IsSideTag(other.tag())) return;
    BaseController* target = targetBaseController.Get();
    if (!target) return;  // fired without an opponent: contacts are ignored
    const int limit = std::max(maxCollisionNumber, 1);
    if (currentCollison >= limit) {
        if (rules_.beyondLimitPushes) target->GetHit(0, false, true, true, false, 0.3f, false);
        else target->GetHit(0, false, false, false, false, 0, true);
        return;
    }
    // With limit 3, counts 0 and 1 are ordinary hits and count 2 is the last; afterwards the count
    // stays at 3.
    if (rules_.lastHitPushes && currentCollison == limit - 1)
        target->GetHit(dmgSkill, false, true, true, false, 0.3f, false);
    else
        target->GetHit(dmgSkill, false, false, false, false, 0, true);
    ++currentCollison;
}
