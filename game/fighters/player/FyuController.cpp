/*
 * Supplies the later steps of the other skill and the fighter's registration. Skill3TuLuc shows
 * the third charge effect, then Skill3B fires from it and hides it; both look the child up by name
 * at each call, so no pointer is kept between events.
 */
#include "game/fighters/player/FyuController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void FyuController::Skill3TuLuc() {
    if (engine::Transform* effect = transform().Find(ThirdEffect)) effect->gameObject().SetActive(true);
}

void FyuController::Skill3B() {
    // Without the child, the shot still goes out, starting from the fighter's own position.
    engine::Transform* effect = transform().Find(ThirdEffect);
    const engine::Vector3 from = effect ? effect->position() : transform().position();
    // SecondShot has no key of its own, so the projectile's name comes from the template field.
    MoveKit::Release(*this, SecondShot, EffectEnumName(skill3BTag), from);
    if (effect) effect->gameObject().SetActive(false);
}

FighterClass FyuController::Class() {
    return FighterClass::Of<FyuController>(
        "FyuController", true,
        [] {
            // The lambda takes the place of a plain RegisterStrikeEvents argument, so the shared
            // strike events have to be registered here by hand.
            RegisterStrikeEvents();
            using engine::AnimationEvents;
            AnimationEvents::Register<FyuController>("Skill3A", &FyuController::Skill3A);
            AnimationEvents::Register<FyuController>("Skill3TuLuc", &FyuController::Skill3TuLuc);
            AnimationEvents::Register<FyuController>("Skill3B", &FyuController::Skill3B);
        },
        {{"skill2ExpTag", &FieldOf<FyuController, &FyuController::skill2ExpTag>, "Effect"},
         {"skill3ATag", &FieldOf<FyuController, &FyuController::skill3ATag>, "Projectile"},
         {"skill3BTag", &FieldOf<FyuController, &FyuController::skill3BTag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", ThirdEffect});
}
