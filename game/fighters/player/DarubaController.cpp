/*
 * Describes the fighter and registers its animation events, the strike ones from the kit and one
 * of its own.
 */
#include "game/fighters/player/DarubaController.h"

#include "game/core/ObjTag.h"

FighterClass DarubaController::Class() {
    return FighterClass::Of<DarubaController>(
        "DarubaController", true,
        [] {
            RegisterStrikeEvents();
            // The ultimate's charge row shows no effect, so this event is what makes it appear.
            engine::AnimationEvents::Register<DarubaController>("Skill2TuLuc", &DarubaController::Skill2TuLuc);
        },
        {{"skill2Tag", &FieldOf<DarubaController, &DarubaController::skill2Tag>, "Projectile"},
         {"skill3EffectTag", &FieldOf<DarubaController, &DarubaController::skill3EffectTag>, "Effect"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
