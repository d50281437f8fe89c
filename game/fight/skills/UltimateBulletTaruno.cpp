/*
 * Launches a bullet and resolves what it touches in a fixed order: ground, target, opposing skill
 * layer. Shoot sets the velocity, tag and layers that TriggerEnter relies on later. A target hit
 * either switches the bullet off at once or hands over to IeHold, which reaches the same fighter
 * through baseBehavior.
 */
#include "game/fight/skills/UltimateBulletTaruno.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/effects/HitEffect.h"
#include "game/fight/skills/SkillSide.h"

void UltimateBulletTaruno::Awake() { rig = GetComponent<engine::Rigidbody2D>(); }

void UltimateBulletTaruno::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    // The direction isn't normalized here, so its length scales the speed: (1, 0) at speed 25
    // gives 25, (2, 0) gives 50.
    if (rig) rig->SetVelocity(engine::Vector2{direction.x, direction.y} * speed);
    tagTarget = tag;
    transform().SetRotation(engine::Quaternion::AngleAxisZ(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg));
    const SkillSide side = SkillSide::Of(tag);
    gameObject().SetLayer(side.ownLayer);
    layerSkillTarget = side.targetLayer;
    dmgSkill = damage;
}

void UltimateBulletTaruno::TriggerEnter(engine::Collider2D& other) {
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag("Ground")) {
        gameObject().SetActive(false);
    } else if (!tagTarget.empty() && go.CompareTag(tagTarget)) {
        baseBehavior = go.GetComponent<BaseController>();
        if (BaseController* target = baseBehavior.Get()) {
            HitEffect::Show(stringGetEffect, hitPool_, target->transform().position());
            if (timeLock > 0) target->GetHit(dmgSkill, false, false, true, false, timeLock, false);
            else target->GetHit(dmgSkill, false, true, false, false, 0, true);
        }
        if (waitTimeDestroy) StartCoroutine(IeHold());
        else gameObject().SetActive(false);
    } else if (FightLayers::IsOnLayer(go.layer(), layerSkillTarget)) {
        HitEffect::Show(stringGetEffect, hitPool_, transform().position());
        gameObject().SetActive(false);
    }
}

engine::Routine UltimateBulletTaruno::IeHold() {
    if (rig) rig->SetVelocity({0, 0});
    co_await engine::WaitSeconds(timeLock - 0.5f);
    // The weak pointer is read again after the wait, so a fighter destroyed meanwhile is skipped;
    // with timeLock 2 this push comes after 1.5 s.
    if (BaseController* target = baseBehavior.Get()) target->GetHit(0, false, true, false, false, 0, true);
    gameObject().SetActive(false);
}
