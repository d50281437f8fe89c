/*
 * Passes its key field to the elite base's FireOther; the field is listed as "Projectile" because
 * its Elite row releases that kind, not a beam.
 */
#include "game/fighters/computer/SayadianEliteNPC.h"

#include "game/core/ObjTag.h"

void SayadianEliteNPC::Skill3() { FireOther(skill3Tag); }

FighterClass SayadianEliteNPC::Class() {
    return FighterClass::Of<SayadianEliteNPC>(
        "SayadianEliteNPC", false, nullptr,
        {{"skill3Tag", &FieldOf<SayadianEliteNPC, &SayadianEliteNPC::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
