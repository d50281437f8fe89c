/*
 * Passes the other skill's tag to StoryElite, which pairs it with the projectile release aimed
 * from its origin in Elite.
 */
#include "game/fighters/computer/Demon1_2EliteNPC.h"

#include "game/core/ObjTag.h"

void Demon1_2EliteNPC::Skill3() { FireOther(skill3Tag); }

FighterClass Demon1_2EliteNPC::Class() {
    return FighterClass::Of<Demon1_2EliteNPC>(
        "Demon1_2EliteNPC", false, nullptr,
        {{"skill3Tag", &FieldOf<Demon1_2EliteNPC, &Demon1_2EliteNPC::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
