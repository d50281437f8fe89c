/*
 * Fires its other skill through the elite base's FireOther, with the key field listed as the
 * "Beam" that its Elite row releases.
 */
#include "game/fighters/computer/SherinEliteNPC.h"

#include "game/core/ObjTag.h"

void SherinEliteNPC::Skill3() { FireOther(skill3Tag); }

FighterClass SherinEliteNPC::Class() {
    return FighterClass::Of<SherinEliteNPC>(
        "SherinEliteNPC", false, nullptr, {{"skill3Tag", &FieldOf<SherinEliteNPC, &SherinEliteNPC::skill3Tag>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
