/*
 * Fires the held beam on Skill2 by handing the template's effect key to FireUltimate, and
 * registers no animation events of its own.
 */
#include "game/fighters/computer/UniversalEliteNPC.h"

#include "game/core/ObjTag.h"

void UniversalEliteNPC::Skill2() { FireUltimate(tagUltimateElite); }

FighterClass UniversalEliteNPC::Class() {
    return FighterClass::Of<UniversalEliteNPC>(
        "UniversalEliteNPC", false, nullptr,
        {{"tagUltimateElite", &FieldOf<UniversalEliteNPC, &UniversalEliteNPC::tagUltimateElite>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc"});
}
