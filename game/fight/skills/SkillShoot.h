#pragma once
// The projectile of the special moves. Fired by Shoot, it hits the first
// fighter of its target side once (timeLock 0: a pushing lock hit) or runs a
// multi-hit sequence (numberTakeHit lock hits timeLock / numberTakeHit apart,
// then a push when isPush), and ends on its own: after the hit, on an
// opposing skill object, or on "Ground". The damage given to Shoot is split
// over the hits it will deal.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/PoolQueue.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody2D;
}  // namespace engine

class BaseController;

class SkillShoot : public engine::Component {
    // First, side by side: what a contact reads (most contacts reach only
    // these, the target tag and the effect key), so one costs a cache line
    // or two of the projectile, not four.
    // The index of layerSkillTarget, found when fired: a contact compares
    // numbers, not names (layer names are unique).
    int skillTargetLayer_ = -1;

public:
    bool isCanTrigger = false;
    bool ignoreCollisionWithGround = false;
    bool notShowExplosionCollisionWithOtherSkill = false;

private:
    PoolRef hitPool_;  // the hit effect's pool, found at the first hit

public:
    std::string tagTarget;

    std::string stringGetEffect;  // empty: no hit effect
    const engine::AudioClip* audio = nullptr;  // launch sound
    float speed = 25;
    engine::Rigidbody2D* rig = nullptr;  // taken at creation
    float dmgSkill = 0;                  // damage of one hit, set by Shoot
    std::string layerSkillTarget;
    float timeLock = 0;
    float numberTakeHit = 4;
    float speedMoveAfterCollison = 1.3f;
    engine::Weak<BaseController> baseBehavior;
    bool ignoreDef = false;
    bool isShowEffect = true;
    bool isPush = false;
    bool isShowEffectPush = true;
    engine::WaitAwaiter waitTimeHit = engine::WaitSeconds(0);
    engine::AudioSource* audioSource = nullptr;  // taken at creation
    bool autoDisable = true;

    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag, bool isRorate);
    void PlaySound(const engine::AudioClip* clip, bool isLoop);
    // Contact handling (every trigger contact the filter Shoot sets lets
    // through: tagged objects, and untagged ones on the opposing skill
    // layer; an override that acts on others widens it).
    virtual void TriggerEnter(engine::Collider2D& other);

    // The divisor of hits: numberTakeHit, at least 1.
    float HitDivisor() const;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { TriggerEnter(other); }

protected:
    engine::Routine IeTakeHit(engine::Vector3 pos);
};
