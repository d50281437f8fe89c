/*
 * The ultimate runs in two stages: entering the charge shows the ball anchors, then two animation
 * events each fire a projectile from one anchor and hide it. The steps are static and reach the
 * fighter only through the BaseController passed in, so they keep no state of their own.
 */
#include "game/fighters/player/KelfalaController.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/GameObject.h"

engine::Transform* KelfalaController::BallAnchor(BaseController& f, int k) {
    return f.transform().Find(k == 0 ? "trnBalls/Ball0" : "trnBalls/Ball1");
}

void KelfalaController::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    ShowBalls(*this);
}

void KelfalaController::ShowBalls(BaseController& f) {
    f.objSkillKame = f.parTuluc;
    // Firing hides the anchors, so each new charge has to turn them back on.
    for (int k = 0; k < 2; ++k)
        if (engine::Transform* anchor = BallAnchor(f, k)) anchor->gameObject().SetActive(true);
}

void KelfalaController::FireBall(BaseController& f, int k, EffectEnum key) {
    engine::Transform* anchor = BallAnchor(f, k);
    // A missing anchor drops its ball, and with it half of the ultimate's damage, since each ball
    // carries factor 0.5.
    if (!anchor) return;
    MoveKit::Release(f, Ball(k == 1 ? PushFlag::On : PushFlag::Off), EffectEnumName(key), anchor->position());
    anchor->gameObject().SetActive(false);
}

FighterClass KelfalaController::Class() {
    return FighterClass::Of<KelfalaController>(
        "KelfalaController", true,
        [] {
            engine::AnimationEvents::Register<KelfalaController>("Skill2_1", &KelfalaController::Skill2_1);
            engine::AnimationEvents::Register<KelfalaController>("Skill2_2", &KelfalaController::Skill2_2);
        },
        {{"skill2Tag", &FieldOf<KelfalaController, &KelfalaController::skill2Tag>, "Projectile"},
         {"skill3Tag", &FieldOf<KelfalaController, &KelfalaController::skill3Tag>, "Projectile"}},
        {{Rows.shot, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "trnBalls"});
}
