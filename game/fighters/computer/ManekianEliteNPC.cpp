/*
 * Starts the held beam with this instance's tag.
 */
#include "game/fighters/computer/ManekianEliteNPC.h"

#include "game/core/ObjTag.h"

void ManekianEliteNPC::Skill2() { FireUltimate(tagUltimateElite); }

FighterClass ManekianEliteNPC::Class() {
    // The row says "Beam" where the projectile elites say "Projectile", matching the held-beam
    // definition in Elite.
    return FighterClass::Of<ManekianEliteNPC>(
        "ManekianEliteNPC", false, nullptr,
        {{"tagUltimateElite", &FieldOf<ManekianEliteNPC, &ManekianEliteNPC::tagUltimateElite>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc"});
}
