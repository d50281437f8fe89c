#pragma once
// A bullet whose hit is always a multi-hit sequence: numberTakeHit lock hits
// timeLock / numberTakeHit apart, then a push; numberTakeHit + 1 shares of
// the given damage. It stops its own trail when it reaches the fighter.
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

class AnotherBulletTaruno : public engine::Component {
public:
    std::string stringGetEffect;
    const engine::AudioClip* audio = nullptr;
    float speed = 25;
    std::string tagTarget;
    engine::Rigidbody2D* rig = nullptr;  // taken at creation
    float dmgSkill = 0;
    std::string layerSkillTarget;
    float timeLock = 0;
    float numberTakeHit = 4;
    float speedMoveAfterCollison = 1.3f;
    bool notShowExplosionCollisionWithOtherSkill = false;
    engine::Weak<BaseController> baseBehavior;
    bool ignoreCollisionWithGround = false;
    bool ignoreDef = false;
    bool isPush = false;  // carried, not read
    engine::WaitAwaiter waitTimeHit = engine::WaitSeconds(0);  // built at creation
    engine::AudioSource* audioSource = nullptr;                // taken at creation

    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag);
    void PlaySound(const engine::AudioClip* clip, bool isLoop);
    virtual void TriggerEnter(engine::Collider2D& other);

    // Lock time of each hit: timeLock / (numberTakeHit - 1), the divisor at least 1.
    float LockTime() const;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { TriggerEnter(other); }

private:
    PoolRef hitPool_;  // the hit effect's pool, found at the first hit
    engine::Routine IeTakeHit();
};
