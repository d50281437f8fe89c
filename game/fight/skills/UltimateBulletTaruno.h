#pragma once
// A bullet with one whole-damage hit (a lock hit of timeLock, or a push when
// timeLock is 0) and, with waitTimeDestroy, a hold of timeLock - 0.5 s before
// a last zero-damage push.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/PoolQueue.h"

namespace engine {
class Rigidbody2D;
}

class BaseController;

class UltimateBulletTaruno : public engine::Component {
public:
    std::string stringGetEffect;
    float speed = 25;
    std::string tagTarget;
    engine::Rigidbody2D* rig = nullptr;  // taken at creation
    float dmgSkill = 0;
    std::string layerSkillTarget;
    float timeLock = 0;
    bool waitTimeDestroy = false;
    engine::Weak<BaseController> baseBehavior;

    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag);
    virtual void TriggerEnter(engine::Collider2D& other);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { TriggerEnter(other); }

private:
    PoolRef hitPool_;  // the hit effect's pool, found at the first hit
    engine::Routine IeHold();
};
