/*
 * Ties the shared strike events, the pool keys and the child names to this twin in one class
 * entry; its moves are inline in the header.
 */
#include "game/fighters/computer/NpcEvilGoki.h"

#include "game/core/ObjTag.h"

FighterClass NpcEvilGoki::Class() {
    return FighterClass::Of<NpcEvilGoki>(
        "NpcEvilGoki", false, &RegisterStrikeEvents, {},
        {{ObjTag::ShootKiBlast, "Shot"},
         {UltimateRelease.key, "Projectile"},
         {ObjTag::BlinkEffect, ""},
         {Explosion.effect, ""},
         {Push.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTarget"});
}
