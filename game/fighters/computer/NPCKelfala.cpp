#include "game/fighters/computer/NPCKelfala.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

engine::GameObject* NPCKelfala::BallAnchor(size_t i) {
    if (trnBalls.empty())
        for (engine::Transform* part : transform().children())
            if (part->gameObject().name() == BallsPart)
                for (engine::Transform* anchor : part->children()) trnBalls.emplace_back(&anchor->gameObject());
    return i < trnBalls.size() ? trnBalls[i].Get() : nullptr;
}

void NPCKelfala::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    objSkillKame = parTuluc;
    for (size_t i : {0u, 1u})
        if (engine::GameObject* anchor = BallAnchor(i)) anchor->SetActive(true);
}

// An anchor whose event never fires stays shown.
void NPCKelfala::FireBall(size_t i, const ReleaseDef& row) {
    engine::GameObject* anchor = BallAnchor(i);
    if (!anchor) return;
    MoveKit::Release(*this, row, EffectEnumName(skill2Tag), anchor->transform().position());
    anchor->SetActive(false);
}

void NPCKelfala::Skill3() { MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag)); }

FighterClass NPCKelfala::Class() {
    return FighterClass::Of<NPCKelfala>(
        "NPCKelfala", false,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<NPCKelfala>("Skill2_1", &NPCKelfala::Skill2_1);
            AnimationEvents::Register<NPCKelfala>("Skill2_2", &NPCKelfala::Skill2_2);
        },
        {{"skill2Tag", &FieldOf<NPCKelfala, &NPCKelfala::skill2Tag>, "Projectile"},
         {"skill3Tag", &FieldOf<NPCKelfala, &NPCKelfala::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", BallsPart});
}
