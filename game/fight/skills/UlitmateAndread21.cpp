/*
 * Fires a beam whose box collider and renderer lengthen together in a coroutine. Shoot resets the
 * state and starts IeGrow; a contact accepted by TakeDmg sets notCollisonEnemy, which stops the
 * growth, and starts IeDisable to switch the object off. A beam that reaches lenghtSkill without
 * such a contact switches itself off.
 */
#include "game/fight/skills/UlitmateAndread21.h"

#include <cmath>

#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/effects/HitEffect.h"
#include "game/fight/skills/SkillSide.h"

void UlitmateAndread21::Awake() {
    if (!parRender) parRender = GetComponentInChildren<engine::ParticleSystemRenderer>(true);
    if (!boxCollider2D) boxCollider2D = GetComponentInChildren<engine::BoxCollider2D>(true);
}

void UlitmateAndread21::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    takeDmgToTarget = false;
    dir = direction;
    // IeDisable leaves the collider off, so a beam fired again needs it back on.
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    notCollisonEnemy = false;
    tagTarget = tag;
    lengh = 0.5f;
    const SkillSide side = SkillSide::Of(tag);
    gameObject().SetLayer(side.ownLayer);
    layerSkillTarget = side.targetLayer;
    dmgSkill = damage;
    transform().SetRotation(engine::Quaternion::AngleAxisZ(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg));
    // One growth at a time: a new Shoot ends the previous one.
    StopCoroutine(growth_);
    growth_ = StartCoroutine(IeGrow());
}

engine::Routine UlitmateAndread21::IeGrow() {
    while (lengh < lenghtSkill) {
        if (notCollisonEnemy) co_return;  // keeps its length
        if (boxCollider2D) {
            // The offset is half the length, so the box begins at the collider's origin: lengh 0.5
            // with startSizePar 1 gives a box from 0 to 0.5 along local x.
            boxCollider2D->SetSize({lengh * startSizePar, 0.1f});
            boxCollider2D->SetOffset({lengh * startSizePar * 0.5f, 0});
        }
        lengh += speed * engine::Time::deltaTime();
        if (parRender) parRender->lengthScale = lengh;
        co_await engine::NextFrame();
    }
    gameObject().SetActive(false);
}

void UlitmateAndread21::TakeDmg(engine::Transform& collision, float timeLock) {
    engine::GameObject& go = collision.gameObject();
    float effectLife = 0;
    float delay = 0;
    // Damage lands once per Shoot; a second contact with the target falls through to the layer
    // test.
    if (!takeDmgToTarget && !tagTarget.empty() && go.CompareTag(tagTarget)) {
        takeDmgToTarget = true;
        notCollisonEnemy = true;
        if (auto* target = go.GetComponent<BaseController>()) target->GetHit(dmgSkill, false, false, true, true, timeLock, false);
        effectLife = 2;
        delay = 1;
    } else if (FightLayers::IsOnLayer(go.layer(), layerSkillTarget)) {
        notCollisonEnemy = true;
        effectLife = 0.2f;
        delay = timeLock;
    } else {
        return;
    }
    StartCoroutine(IeDisable(delay));
    const engine::Vector3 own = transform().position();
    // The effect sits on the beam's axis at the other object's distance, which needs dir to have
    // length 1: at distance 3, dir (1, 0) puts it 3 units out, while a length of 2 would put it 6
    // units out.
    HitEffect::Show(stringEffectHit, hitPool_, own + dir * engine::Vector3::Distance(own, collision.position()),
                    effectLife);
}

engine::Routine UlitmateAndread21::IeDisable(float t) {
    co_await engine::WaitSeconds(t);
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    gameObject().SetActive(false);
}
