/*
 * Looks up the second charge effect by child name at each use, so no pointer to it is kept between
 * events. Skill3TuLuc turns it on, and Skill3B fires from its position and turns it off. Both
 * still run when the child is absent.
 */
#include "game/fighters/computer/NpcFyu.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

engine::GameObject* NpcFyu::SecondEffect() {
    engine::Transform* t = transform().Find("parTuLucAnother2");
    return t ? &t->gameObject() : nullptr;
}

void NpcFyu::Skill3TuLuc() {
    if (engine::GameObject* effect = SecondEffect()) effect->SetActive(true);
}

void NpcFyu::Skill3B() {
    engine::GameObject* effect = SecondEffect();
    // Without the child the shot starts from the twin's own position instead of being skipped.
    const engine::Vector3 at = effect ? effect->transform().position() : transform().position();
    // The effect goes off only when Release returns true; after a failed release it stays on.
    if (MoveKit::Release(*this, FromSecondEffect, EffectEnumName(skill3BTag), at) && effect) effect->SetActive(false);
}

FighterClass NpcFyu::Class() {
    using C = NpcFyu;
    return FighterClass::Of<C>(
        "NpcFyu", false,
        [] {
            using engine::AnimationEvents;
            RegisterStrikeEvents();
            AnimationEvents::Register<C>("Skill3TuLuc", &C::Skill3TuLuc);
            AnimationEvents::Register<C>("Skill3A", &C::Skill3A);
            AnimationEvents::Register<C>("Skill3B", &C::Skill3B);
        },
        {{"skill2ExpTag", &FieldOf<C, &C::skill2ExpTag>, ""},
         {"skill3ATag", &FieldOf<C, &C::skill3ATag>, "Projectile"},
         {"skill3BTag", &FieldOf<C, &C::skill3BTag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "parTuLucAnother2"});
}
