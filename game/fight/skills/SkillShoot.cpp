/*
 * Takes a projectile from launch to the one contact it acts on. Shoot arms isCanTrigger and sets
 * the target tag, layers, pause and damage share. TriggerEnter disarms the flag at the first
 * contact it handles, then either ends the projectile or leaves the fighter to IeTakeHit, which
 * deals the hits over time. Until Shoot has run, contacts are ignored.
 */
#include "game/fight/skills/SkillShoot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/effects/HitEffect.h"
#include "game/fight/skills/SkillSide.h"

void SkillShoot::Awake() {
    rig = GetComponent<engine::Rigidbody2D>();
    audioSource = FightLinks::FindAudioSource(gameObject());
}

float SkillShoot::HitDivisor() const { return std::max(numberTakeHit, 1.0f); }

void SkillShoot::PlaySound(const engine::AudioClip* clip, bool isLoop) {
    FightLinks::StopSource(audioSource);
    FightLinks::PlayOnSource(audioSource, clip, HitEffect::SoundVolume(), isLoop);
}

void SkillShoot::Shoot(engine::Vector3 direction, float damage, const std::string& tag, bool isRorate) {
    isCanTrigger = true;
    // Rebuilt at each shot so the pause follows the current settings: timeLock 1 over 4 hits gives
    // 0.25 s.
    waitTimeHit = engine::WaitSeconds(numberTakeHit == 0 ? timeLock : timeLock / HitDivisor());
    PlaySound(audio, false);
    tagTarget = tag;
    // When false, direction is not used at all, and the object keeps its present velocity and
    // rotation.
    if (isRorate) {
        if (rig) rig->SetVelocity(engine::Vector2{direction.x, direction.y} * speed);
        const float angle = std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg;
        transform().SetRotation(engine::Quaternion::AngleAxisZ(angle));
    }
    // A tag that names no side leaves the layers from before in place.
    if (SkillSide::IsSideTag(tag)) {
        const SkillSide side = SkillSide::Of(tag);
        if (side.ownLayerIndex >= 0) gameObject().SetLayer(side.ownLayerIndex);  // as SetLayer(side.ownLayer)
        layerSkillTarget = side.targetLayer;
        skillTargetLayer_ = side.targetLayerIndex;
    }
    // The push takes a share of its own: 100 damage with numberTakeHit 4 gives 20 a hit with
    // isPush, 25 without.
    dmgSkill = damage / (isPush ? HitDivisor() + 1 : HitDivisor());
    // Of the untagged objects, TriggerEnter acts only on opposing skill objects.
    SetContactLayers(SkillSide::ContactLayers(tagTarget, {skillTargetLayer_}));
}

void SkillShoot::TriggerEnter(engine::Collider2D& other) {
    // The object stays active while IeTakeHit runs, so this guard keeps later contacts from
    // starting another sequence.
    if (!isCanTrigger) return;
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag("Ground") && !ignoreCollisionWithGround) {
        isCanTrigger = false;
        gameObject().SetActive(false);
    } else if (go.layer() == skillTargetLayer_) {
        isCanTrigger = false;
        if (!notShowExplosionCollisionWithOtherSkill)
            HitEffect::Show(stringGetEffect, hitPool_, transform().position());
        gameObject().SetActive(false);
    } else if (!tagTarget.empty() && go.CompareTag(tagTarget)) {
        isCanTrigger = false;
        baseBehavior = go.GetComponent<BaseController>();
        if (timeLock > 0) {
            StartCoroutine(IeTakeHit(go.transform().position()));
        } else {
            HitEffect::Show(stringGetEffect, hitPool_, go.transform().position());
            if (BaseController* target = baseBehavior.Get()) target->GetHit(dmgSkill, false, true, true, ignoreDef, 0, true);
            FightLinks::Shake("SkillShakeLock");
            gameObject().SetActive(false);
        }
    }
}

engine::Routine SkillShoot::IeTakeHit(engine::Vector3 pos) {
    if (rig) {
        const engine::Vector2 v = rig->velocity();
        rig->SetVelocity(v.Normalized() * speedMoveAfterCollison);
    }
    // Equal to the pause between hits, so each lock lasts about until the next one.
    const float lockTime = timeLock / HitDivisor();
    // With numberTakeHit 0 the loop is skipped and only the push, if set, remains.
    for (int i = 0; static_cast<float>(i) < numberTakeHit; ++i) {
        if (isShowEffect) HitEffect::Show(stringGetEffect, hitPool_, pos);
        // Read again after each wait, since the fighter may be gone; the waits and effects go on
        // without it.
        if (BaseController* target = baseBehavior.Get()) {
            FightLinks::Shake("SkillShakeLock");
            target->GetHit(dmgSkill, true, false, true, ignoreDef, lockTime, false);
        }
        co_await waitTimeHit;
    }
    if (isPush) {
        if (BaseController* target = baseBehavior.Get()) {
            FightLinks::Shake("SkillShakePush");
            // The push has a fixed lock of 1 instead of lockTime, whatever timeLock is.
            target->GetHit(dmgSkill, false, true, true, ignoreDef, 1, false);
        }
        if (isShowEffectPush) HitEffect::Show(stringGetEffect, hitPool_, pos);
    }
    // With autoDisable off the projectile stays active, but ignores contacts until the next Shoot
    // arms it.
    if (autoDisable) gameObject().SetActive(false);
}
