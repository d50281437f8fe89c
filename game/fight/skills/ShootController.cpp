/*
 * Launches a single-hit shot and settles what ends it. Shoot stores the damage, target tag and
 * layer numbers that contacts are compared with. Trigger contacts are tested for ground and the
 * opposing skill layer before the rest go to Touch; solid collisions go straight to Touch, and
 * particle contacts to MessageCollision.
 */
#include "game/fight/skills/ShootController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/effects/HitEffect.h"
#include "game/fight/skills/SkillSide.h"

void ShootController::Awake() {
    if (!rig) rig = GetComponent<engine::Rigidbody2D>();
    shotLayer_ = SkillSide::ShotLayer();
}

void ShootController::Shoot(engine::Vector3 direction, float damage, const std::string& tag) {
    if (SoundManager* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(sound->Clip("kiblast", shotClip_));
    if (rig) rig->SetVelocity(engine::Vector2{direction.x, direction.y} * speed);
    dmg = damage;
    tagTarget = tag;
    const SkillSide side = SkillSide::Of(tag);
    layerSkillTarget = side.targetLayer;
    skillTargetLayer_ = side.targetLayerIndex;
    shotLayer_ = SkillSide::ShotLayer();
    gameObject().SetName(side.shotName);
    // Of the untagged objects, its hooks act only on opposing skill objects and shots.
    SetContactLayers(SkillSide::ContactLayers(tagTarget, {skillTargetLayer_, shotLayer_}));
}

void ShootController::MessageCollision() {
    HitEffect::Show(stringGetEffect, hitPool_, transform().position());
    gameObject().SetActive(false);
}

// The layer test comes before Touch, so an object on the opposing skill layer ends the shot
// without a hit, even if it carries the target tag.
void ShootController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag("Ground")) {
        gameObject().SetActive(false);
    } else if (go.layer() == skillTargetLayer_) {
        MessageCollision();
    } else {
        // The fighters' body colliders are triggers: the shot reaches them here.
        Touch(go);
    }
}

void ShootController::OnParticleCollision(engine::GameObject&) { MessageCollision(); }

void ShootController::OnCollisionEnter2D(const engine::Collision2D& collision) { Touch(collision.gameObject()); }

// Shared by trigger and solid contacts. An empty tagTarget, as before the first Shoot, matches no
// fighter.
void ShootController::Touch(engine::GameObject& go) {
    if (go.CompareTag("Ground")) {
        gameObject().SetActive(false);  // a solid floor ends the shot like a "Ground" trigger
    } else if (!tagTarget.empty() && go.CompareTag(tagTarget)) {
        // A tagged object without a BaseController takes no damage, but the effect still shows and
        // the shot still ends.
        if (auto* fighter = go.GetComponent<BaseController>()) fighter->GetHit(dmg, true, false, false, false, 0, true);
        HitEffect::Show(stringGetEffect, hitPool_, go.transform().position() + HitEffect::RandomInsideSphere(0.5f));
        gameObject().SetActive(false);
    } else if (go.layer() == shotLayer_) {
        HitEffect::Show(stringGetEffect, hitPool_, transform().position());
        gameObject().SetActive(false);
        // The other shot is switched off from here too, so one report is enough to end both.
        go.SetActive(false);
    }
}
