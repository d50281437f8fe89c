/*
 * Parks two balls when the ultimate's charge begins and launches them from animation events, with
 * listSkillShoot carrying them between the two steps. The event numbers run against the indices:
 * Skill2_2 launches slot 0 and Skill2_1 slot 1, each with its own row of Balls.
 */
#include "game/fighters/computer/NpcKelfalaLegend.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fighters/player/KelfalaController.h"

void NpcKelfalaLegend::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    objSkillKame = parTuluc;
    for (int k = 0; k < 2; ++k)
        if (engine::Transform* anchor = KelfalaController::BallAnchor(*this, k))
            MoveKit::ParkBall(*this, EffectEnumName(skill2Tag), *anchor, listSkillShoot[static_cast<size_t>(k)]);
}

void NpcKelfalaLegend::Launch(int k) {
    MoveKit::LaunchBall(*this, Balls[k], listSkillShoot[static_cast<size_t>(k)], EffectEnumName(skill2Tag));
    // Index 1 counts as the last ball, so the charge effect goes off with Skill2_1 and stays on
    // after Skill2_2.
    if (k == 1 && parTuluc) parTuluc->SetActive(false);
}

FighterClass NpcKelfalaLegend::Class() {
    using C = NpcKelfalaLegend;
    return FighterClass::Of<C>(
        "NpcKelfalaLegend", false,
        [] {
            engine::AnimationEvents::Register<C>("Skill2_2", &C::Skill2_2);
            engine::AnimationEvents::Register<C>("Skill2_1", &C::Skill2_1);
        },
        {{"skill2Tag", &FieldOf<C, &C::skill2Tag>, "Projectile"}, {"skill3Tag", &FieldOf<C, &C::skill3Tag>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "trnBalls"});
}
