/*
 * Gives the creep's ultimate its projectile tag; the 0.1 factor lives in Elite, so changing the
 * tag leaves the damage share alone.
 */
#include "game/fighters/computer/CreepCoreFighter.h"

#include "game/core/ObjTag.h"

void CreepCoreFighter::Skill2() { FireUltimate(tagUltimate); }

FighterClass CreepCoreFighter::Class() {
    return FighterClass::Of<CreepCoreFighter>(
        "CreepCoreFighter", false, nullptr,
        {{"tagUltimate", &FieldOf<CreepCoreFighter, &CreepCoreFighter::tagUltimate>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc"});
}
