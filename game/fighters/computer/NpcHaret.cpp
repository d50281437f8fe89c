/*
 * Parks the balls when the ultimate's charge begins and launches them from animation events, with
 * listSkillShoot carrying each ball from one step to the other. The index ties them together:
 * Ball3 launches slot 2, which was parked on anchor 2.
 */
#include "game/fighters/computer/NpcHaret.h"

#include "engine/core/GameObject.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/core/ObjTag.h"

void NpcHaret::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    objSkillKame = parTuluc;
    std::array<engine::Transform*, Balls> anchors{};
    MoveKit::Anchors(*this, "trnBalls", anchors);
    // A missing anchor skips only its own ball, and the others keep their indices.
    for (int k = 0; k < Balls; ++k)
        if (anchors[k]) MoveKit::ParkBall(*this, EffectEnumName(skill2Tag), *anchors[k], listSkillShoot[k]);
}

void NpcHaret::Launch(int k) {
    MoveKit::LaunchBall(*this, Ball, listSkillShoot[k], EffectEnumName(skill2Tag));
    // The charge effect stays on through the first four launches and goes off with index 4, so it
    // is Ball5 that ends it.
    if (k == Balls - 1 && parTuluc) parTuluc->SetActive(false);
}

void NpcHaret::Skill3() { MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag)); }

FighterClass NpcHaret::Class() {
    return FighterClass::Of<NpcHaret>(
        "NpcHaret", false,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<NpcHaret>("Ball1", &NpcHaret::Ball1);
            AnimationEvents::Register<NpcHaret>("Ball2", &NpcHaret::Ball2);
            AnimationEvents::Register<NpcHaret>("Ball3", &NpcHaret::Ball3);
            AnimationEvents::Register<NpcHaret>("Ball4", &NpcHaret::Ball4);
            AnimationEvents::Register<NpcHaret>("Ball5", &NpcHaret::Ball5);
        },
        {{"skill2Tag", &FieldOf<NpcHaret, &NpcHaret::skill2Tag>, "Projectile"},
         {"skill3Tag", &FieldOf<NpcHaret, &NpcHaret::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "trnBalls"});
}
