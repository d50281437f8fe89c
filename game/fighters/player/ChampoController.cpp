/*
 * Describes the fighter for the kit, taking the projectile and impact keys from the move
 * definitions so that the two cannot drift apart.
 */
#include "game/fighters/player/ChampoController.h"

#include "game/core/ObjTag.h"

FighterClass ChampoController::Class() {
    return FighterClass::Of<ChampoController>(
        "ChampoController", true, [] { RegisterStrikeEvents(); }, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {OtherRelease.key, "Projectile"}, {Push.effect, "Effect"},
         {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
