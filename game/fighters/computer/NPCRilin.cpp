/*
 * Ties the twin's class to the shared strike events and takes the ultimate and strike pool keys
 * from its definitions, so they cannot drift apart.
 */
#include "game/fighters/computer/NPCRilin.h"

#include "game/core/ObjTag.h"

FighterClass NPCRilin::Class() {
    return FighterClass::Of<NPCRilin>(
        "NPCRilin", false, &RegisterStrikeEvents, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {ObjTag::BlinkEffect, ""},
         {Strike.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
