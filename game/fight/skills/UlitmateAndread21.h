#pragma once
// A beam variant that deals its whole damage in one lock hit: it grows at
// `speed` renderer units per second until it touches something, then keeps
// its length, shows a hit effect on its axis and switches off after a delay.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/PoolQueue.h"

namespace engine {
class BoxCollider2D;
class ParticleSystemRenderer;
class Transform;
}  // namespace engine

class UlitmateAndread21 : public engine::Component {
public:
    std::string stringEffectHit;
    float startSizePar = 1;
    float lenghtSkill = 10;
    std::string tagTarget;
    engine::Vector3 posTarget{};  // not used
    engine::ParticleSystemRenderer* parRender = nullptr;
    float dmgSkill = 0;
    float lengh = 0;
    float speed = 0;  // renderer units per second (template)
    bool notCollisonEnemy = false;
    engine::RaycastHit2D hit{};  // not used
    std::string layerSkillTarget;
    engine::BoxCollider2D* boxCollider2D = nullptr;
    engine::Vector3 dir{};
    bool takeDmgToTarget = false;

    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag);
    void TakeDmg(engine::Transform& collision, float timeLock);

    void Awake() override;

private:
    PoolRef hitPool_;  // the hit effect's pool, found at the first hit
    engine::Routine IeGrow();
    engine::Routine IeDisable(float t);
    engine::RoutineHandle growth_;
};
