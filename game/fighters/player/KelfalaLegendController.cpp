/*
 * The charge parks a ball on each anchor and keeps a weak handle to it in listSkillShoot; the
 * animation events then launch from that same slot. The anchor number ties the stages together,
 * picking the anchor, the slot and the BallDef alike.
 */
#include "game/fighters/player/KelfalaLegendController.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "game/fight/skills/SkillShoot.h"

void KelfalaLegendController::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    objSkillKame = parTuluc;
    // An anchor that isn't found is passed over, leaving its slot as it was.
    for (int k = 0; k < 2; ++k)
        if (engine::Transform* anchor = KelfalaController::BallAnchor(*this, k))
            MoveKit::ParkBall(*this, EffectEnumName(skill2Tag), *anchor, listSkillShoot[static_cast<size_t>(k)]);
}

void KelfalaLegendController::Launch(int k) {
    MoveKit::LaunchBall(*this, Balls[k], listSkillShoot[static_cast<size_t>(k)], EffectEnumName(skill2Tag));
    // Launching ball 1 also puts out the charge effect, while ball 0 leaves it on, so the effect
    // lasts through the volley only when Skill2_2 comes before Skill2_1.
    if (k == 1 && parTuluc) parTuluc->SetActive(false);
}

FighterClass KelfalaLegendController::Class() {
    return FighterClass::Of<KelfalaLegendController>(
        "KelfalaLegendController", true,
        [] {
            engine::AnimationEvents::Register<KelfalaLegendController>("Skill2_1", &KelfalaLegendController::Skill2_1);
            engine::AnimationEvents::Register<KelfalaLegendController>("Skill2_2", &KelfalaLegendController::Skill2_2);
        },
        {{"skill2Tag", &FieldOf<KelfalaLegendController, &KelfalaLegendController::skill2Tag>, "Projectile"},
         {"skill3Tag", &FieldOf<KelfalaLegendController, &KelfalaLegendController::skill3Tag>, "Beam"}},
        {{Rows.shot, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "trnBalls"});
}
