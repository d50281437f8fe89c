/*
 * Describes the fighter for the kit, with four effect fields for a template to set, one for each
 * strike of the two moves.
 */
#include "game/fighters/player/TorroController.h"

#include "game/core/ObjTag.h"

FighterClass TorroController::Class() {
    using C = TorroController;
    return FighterClass::Of<C>(
        "TorroController", true,
        [] {
            // The shared registration does not name DmgToTarget2, which this class declares
            // itself, so its clip event is added here.
            RegisterStrikeEvents();
            engine::AnimationEvents::Register<C>("DmgToTarget2", &C::DmgToTarget2);
        },
        {{"skill2Small", &FieldOf<C, &C::skill2Small>, "Effect"},
         {"skill2Final", &FieldOf<C, &C::skill2Final>, "Effect"},
         {"skill3Small", &FieldOf<C, &C::skill3Small>, "Effect"},
         {"skill3Final", &FieldOf<C, &C::skill3Final>, "Effect"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
