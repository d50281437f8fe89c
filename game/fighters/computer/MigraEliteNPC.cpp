/*
 * Gives the other skill its tag; unlike BabyGetaEliteNPC, with the same charge timings, it
 * registers and releases a projectile.
 */
#include "game/fighters/computer/MigraEliteNPC.h"

#include "game/core/ObjTag.h"

void MigraEliteNPC::Skill3() { FireOther(skill3Tag); }

FighterClass MigraEliteNPC::Class() {
    return FighterClass::Of<MigraEliteNPC>(
        "MigraEliteNPC", false, nullptr,
        {{"skill3Tag", &FieldOf<MigraEliteNPC, &MigraEliteNPC::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
