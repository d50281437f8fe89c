/*
 * Grows a beam and deals timed pulses to the first target it touches. Shoot resets the state and
 * starts IeGrow, which lengthens collider and renderer frame by frame. TakeDmg, called with a
 * touched transform, either starts IeTakeDmg on a target or stops the growth and starts IeDisable.
 * These routines share isStopSkill, numberShowEffect and the collider, so Shoot must reset them
 * before the object is used again.
 */
#include "game/fight/skills/SkillKame.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/effects/HitEffect.h"
#include "game/fight/skills/SkillSide.h"

void SkillKame::Awake() {
    audioSource = FightLinks::FindAudioSource(gameObject());
    if (!parRender) parRender = GetComponentInChildren<engine::ParticleSystemRenderer>(true);
    if (!boxCollider2D) boxCollider2D = GetComponentInChildren<engine::BoxCollider2D>(true);
}

void SkillKame::PlaySound(const engine::AudioClip* clip, bool isLoop) {
    FightLinks::StopSource(audioSource);
    FightLinks::PlayOnSource(audioSource, clip, HitEffect::SoundVolume(), isLoop);
}

void SkillKame::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    PlaySound(audio, false);
    isStopSkill = false;
    takeDmgToTarget = false;
    numberShowEffect = 0;
    dir = direction;
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    notCollisonEnemy = false;
    tagTarget = tag;
    const SkillSide side = SkillSide::Of(tag);
    // A negative index leaves the object on its present layer.
    if (side.ownLayerIndex >= 0) gameObject().SetLayer(side.ownLayerIndex);  // as SetLayer(side.ownLayer)
    layerSkillTarget = side.targetLayer;
    dmgSkill = damage;
    transform().SetRotation(engine::Quaternion::AngleAxisZ(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg));
    // Ends the previous growth first; otherwise two routines would both add to lengh when the beam
    // is fired again.
    StopCoroutine(growth);
    growth = StartCoroutine(IeGrow());
}

engine::Routine SkillKame::IeGrow() {
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    lengh = 0;
    // Converts world speed to renderer units: speed 150 with startSizePar 2 gives 75 units per
    // second. The floor avoids a division by zero.
    const float rate = speed / std::max(startSizePar, 1e-4f);
    while (lengh < lenghtSkill && !isStopSkill) {
        if (boxCollider2D) {
            boxCollider2D->SetSize({lengh * startSizePar, 1});
            // Half the width as offset keeps the near end at the beam's origin: a box 4 wide is
            // centred at 2 and spans 0 to 4.
            boxCollider2D->SetOffset({lengh * startSizePar * 0.5f, 0});
        }
        lengh += rate * engine::Time::deltaTime();
        if (parRender) parRender->lengthScale = lengh;
        co_await engine::NextFrame();
    }
    // Reached when fully grown or stopped. With the default 0.2 s wait the pulses take 0.4 s, so a
    // series begun by now finishes before the switch-off.
    co_await engine::WaitSeconds(0.8f);
    gameObject().SetActive(false);
}

void SkillKame::TakeDmg(engine::Transform& collision, float timeLock) {
    engine::GameObject& go = collision.gameObject();
    if (!takeDmgToTarget && !tagTarget.empty() && go.CompareTag(tagTarget)) {
        // Set at the first target contact, so a further report cannot start a second series of
        // pulses.
        takeDmgToTarget = true;
        if (boxCollider2D) boxCollider2D->SetEnabled(false);
        notCollisonEnemy = true;
        baseBehavior = go.GetComponent<BaseController>();
        StartCoroutine(IeTakeDmg(collision.position(), timeLock));
    } else if (FightLayers::IsOnLayer(go.layer(), layerSkillTarget)) {
        isStopSkill = true;
        if (boxCollider2D) boxCollider2D->SetEnabled(false);
        notCollisonEnemy = true;
        StartCoroutine(IeDisable(0.8f));
        const engine::Vector3 own = transform().position();
        // Puts the effect on the beam's axis rather than at the touched object's centre. From the
        // origin with dir (1, 0), an object at (3, 4) is 5 away, so the effect appears at (5, 0).
        HitEffect::Show(stringEffectHit, hitPool_, own + dir * engine::Vector3::Distance(own, collision.position()), 1);
    }
}

// The position is copied at contact, so the effects stay there even if the fighter moves.
engine::Routine SkillKame::IeTakeDmg(engine::Vector3 pos, float timeLock) {
    const float share = dmgSkill / 3;
    for (;;) {
        HitEffect::Show(stringEffectHit, hitPool_, pos, timeDisableEffect);
        if (numberShowEffect <= 1) {
            FightLinks::PlaySoundFX(FightLinks::Clip("hitSkillKame"));
            // A touched object without a fighter takes no pulse; effects, sounds and shakes stay.
            if (BaseController* target = baseBehavior.Get()) target->GetHit(share, false, false, false, false, timeLock, false);
            FightLinks::Shake("SkillShakeLock");
        }
        co_await waitShowEffectHit;
        ++numberShowEffect;
        // For 90 damage, counts 0 and 1 each deal 30 at the top of the loop; the count then
        // reaches 2 and this branch deals the last 30 as a push and ends the beam.
        if (numberShowEffect > 1) {
            FightLinks::PlaySoundFX(FightLinks::Clip("hitSkillKamePush"));
            if (BaseController* target = baseBehavior.Get()) target->GetHit(share, false, true, true, false, timeLock, false);
            FightLinks::Shake("SkillShakePush");
            gameObject().SetActive(false);
            co_return;
        }
    }
}

engine::Routine SkillKame::IeDisable(float t) {
    co_await engine::WaitSeconds(t);
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    gameObject().SetActive(false);
    FightLinks::StopSource(audioSource);
}
