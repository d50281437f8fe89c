#pragma once
// The beam: a box collider and a particle renderer that grow from where the
// beam was placed along the direction given to Shoot. Its relays report
// contacts (TakeDmg): the first fighter of the target side takes three
// pulses of a third of the damage, 0.2 s apart, the last one pushing; an
// opposing skill object stops it. It switches itself off after the pulses,
// or 0.8 s after it is stopped or fully grown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/PoolQueue.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider2D;
class ParticleSystemRenderer;
class Transform;
}  // namespace engine

class BaseController;

class SkillKame : public engine::Component {
public:
    std::string stringEffectHit;  // its template carries DisableWithTime
    const engine::AudioClip* audio = nullptr;
    float startSizePar = 1;       // world length of one renderer unit
    float timeDisableEffect = 0.3f;
    float lenghtSkill = 10;       // largest length, renderer units
    std::string tagTarget;
    engine::Weak<BaseController> baseBehavior;
    engine::Vector3 posTarget{};  // not used
    engine::ParticleSystemRenderer* parRender = nullptr;
    float dmgSkill = 0;           // the whole damage
    float lengh = 0;
    float speed = 150;            // world units per second
    bool notCollisonEnemy = false;
    engine::RaycastHit2D hit{};   // not used
    std::string layerSkillTarget;
    engine::BoxCollider2D* boxCollider2D = nullptr;  // template
    engine::Vector3 dir{};
    bool takeDmgToTarget = false;
    engine::WaitAwaiter waitShowEffectHit = engine::WaitSeconds(0.2f);
    int numberShowEffect = 0;
    engine::AudioSource* audioSource = nullptr;  // taken at creation
    engine::RoutineHandle growth;
    bool isStopSkill = false;

    void Shoot(engine::Vector3 direction, float dmgSkill, const std::string& tag);
    // A relay's report: the transform it touched and its lock time.
    void TakeDmg(engine::Transform& collision, float timeLock);
    void PlaySound(const engine::AudioClip* clip, bool isLoop);

    void Awake() override;

protected:
    engine::Routine IeGrow();
    engine::Routine IeTakeDmg(engine::Vector3 pos, float timeLock);
    engine::Routine IeDisable(float t);
    PoolRef hitPool_;  // the hit effect's pool, found at the first hit
};
