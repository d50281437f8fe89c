#include "game/fighters/computer/NpcKelfalaLegend.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NpcKelfalaLegend::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    objSkillKame = parTuluc;
    std::array<engine::Transform*, Balls> anchors{};
    MoveKit::Anchors(*this, "trnBalls", anchors);
    MoveKit::ParkOnAnchors(*this, EffectEnumName(skill2Tag), anchors, listSkillShoot);
}

void NpcKelfalaLegend::Launch(int k, const LaunchDef& def) {
    std::array<engine::Transform*, Balls> anchors{};
    MoveKit::Anchors(*this, "trnBalls", anchors);
    MoveKit::LaunchParked(*this, def, listSkillShoot[k], anchors[k], EffectEnumName(skill2Tag));
}

void NpcKelfalaLegend::Skill2_2() { Launch(0, Ball); }

void NpcKelfalaLegend::Skill2_1() {
    Launch(1, PushBall);
    if (parTuluc) parTuluc->SetActive(false);
}

void NpcKelfalaLegend::Skill3() { MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag)); }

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
