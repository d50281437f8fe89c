/*
 * Flies a bullet and turns its contact with the target fighter into a timed series of hits. Shoot
 * sets the velocity, target tag, layers and damage share that TriggerEnter and IeTakeHit read
 * later, so it has to run before contacts matter. On the target tag the fighter is kept as a weak
 * reference and IeTakeHit deals the hits, then switches the object off; ground and opposing skill
 * objects end it at once.
 */
#include "game/fight/skills/AnotherBulletTaruno.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/effects/HitEffect.h"
#include "game/fight/skills/SkillSide.h"

void AnotherBulletTaruno::Awake() {
    rig = GetComponent<engine::Rigidbody2D>();
    audioSource = FightLinks::FindAudioSource(gameObject());
    // Built once here, so later changes to timeLock or numberTakeHit do not alter the pause, while
    // LockTime reads both afresh.
    waitTimeHit = engine::WaitSeconds(timeLock / std::max(numberTakeHit, 1.0f));
}

// With timeLock 1.2 and numberTakeHit 4 each lock is 1.2 / 3 = 0.4 s against a pause of 0.3 s, so
// a lock outlasts the gap to the next hit.
float AnotherBulletTaruno::LockTime() const { return timeLock / std::max(numberTakeHit - 1, 1.0f); }

void AnotherBulletTaruno::PlaySound(const engine::AudioClip* clip, bool isLoop) {
    FightLinks::StopSource(audioSource);
    FightLinks::PlayOnSource(audioSource, clip, HitEffect::SoundVolume(), isLoop);
}

void AnotherBulletTaruno::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    PlaySound(audio, false);
    if (rig) rig->SetVelocity(engine::Vector2{direction.x, direction.y} * speed);
    tagTarget = tag;
    transform().SetRotation(engine::Quaternion::AngleAxisZ(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg));
    const SkillSide side = SkillSide::Of(tag);
    gameObject().SetLayer(side.ownLayer);
    layerSkillTarget = side.targetLayer;
    // The extra share is the final push: 100 damage with numberTakeHit 4 gives 20 a hit, four
    // locks and one push.
    dmgSkill = damage / (std::max(numberTakeHit, 1.0f) + 1);
}

void AnotherBulletTaruno::TriggerEnter(engine::Collider2D& other) {
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag("Ground") && !ignoreCollisionWithGround) {
        gameObject().SetActive(false);
    } else if (!tagTarget.empty() && go.CompareTag(tagTarget)) {
        baseBehavior = go.GetComponent<BaseController>();
        StartCoroutine(IeTakeHit());
        if (auto* trail = GetComponent<engine::ParticleSystem>()) trail->Stop();
    } else if (FightLayers::IsOnLayer(go.layer(), layerSkillTarget)) {
        if (!notShowExplosionCollisionWithOtherSkill)
            HitEffect::Show(stringGetEffect, hitPool_, go.transform().position());
        gameObject().SetActive(false);
    }
}

engine::Routine AnotherBulletTaruno::IeTakeHit() {
    if (BaseController* target = baseBehavior.Get())
        HitEffect::Show(stringGetEffect, hitPool_, target->transform().position());
    if (rig) rig->SetVelocity(rig->velocity().Normalized() * speedMoveAfterCollison);
    for (int i = 0; static_cast<float>(i) < numberTakeHit; ++i) {
        // The weak reference is read again after each wait, because the fighter may be gone by
        // then.
        if (BaseController* target = baseBehavior.Get())
            target->GetHit(dmgSkill, false, false, true, ignoreDef, LockTime(), false);
        co_await waitTimeHit;
    }
    if (BaseController* target = baseBehavior.Get())
        target->GetHit(dmgSkill, false, true, true, ignoreDef, LockTime(), false);
    gameObject().SetActive(false);
}
