/*
 * Describes the fighter to the kit; Strike and Push name the same effect, so listing Strike's
 * covers both kicks.
 */
#include "game/fighters/player/RilinController.h"

#include "game/core/ObjTag.h"

FighterClass RilinController::Class() {
    return FighterClass::Of<RilinController>(
        "RilinController", true, &RegisterStrikeEvents, {},
        {{ObjTag::ShootKiBlast, "Shot"},
         {UltimateRelease.key, "Projectile"},
         {ObjTag::BlinkEffect, ""},
         {Strike.effect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
