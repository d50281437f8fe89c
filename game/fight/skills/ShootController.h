#pragma once
// The shot of every fighter (ki blast or shuriken): it flies at `speed`,
// knocks back the fighter of the side it hits with one combo-counted hit,
// and is named after its side ("OfPlayer" / "OfEnemy") so that the computer
// can sense the player's shots. Two opposing shots that meet cancel each
// other; "Ground" ends it without effect.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/PoolQueue.h"
#include "game/core/SoundManager.h"

namespace engine {
class Rigidbody2D;
}

class ShootController : public engine::Component {
    // First, side by side: what a contact reads (these, then the target tag
    // and the effect key). The index of layerSkillTarget, found when fired:
    // a contact compares numbers, not names (layer names are unique).
    int skillTargetLayer_ = -1;
    int shotLayer_ = -1;  // the shots' layer ("Shoot"), found at creation and when fired
    PoolRef hitPool_;  // the hit effect's pool, found at the first hit

public:
    std::string tagTarget;                 // set by Shoot
    std::string stringGetEffect;           // hit effect key (template)
    engine::Rigidbody2D* rig = nullptr;    // template (the body on the object when unset)
    float dmg = 0;                         // set by Shoot
    float speed = 40;
    std::string layerSkillTarget;          // set by Shoot

    void Shoot(engine::Vector3 direction, float dmg, const std::string& tag);
    // Hit effect at the shot's own position, then the shot switches off.
    void MessageCollision();

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnParticleCollision(engine::GameObject& other) override;

private:
    SoundManager::ClipMemo shotClip_;  // the launch sound, found at the first shot
    // A contact with a fighter of the target side (its hit) or another shot (both end).
    void Touch(engine::GameObject& go);
};
