/*
 * Passes its key field to the elite base's FireOther, and lists that field as "Beam" to match the
 * kind in its Elite row.
 */
#include "game/fighters/computer/RoyalEliteNPC.h"

#include "game/core/ObjTag.h"

void RoyalEliteNPC::Skill3() { FireOther(skill3Tag); }

FighterClass RoyalEliteNPC::Class() {
    return FighterClass::Of<RoyalEliteNPC>(
        "RoyalEliteNPC", false, nullptr, {{"skill3Tag", &FieldOf<RoyalEliteNPC, &RoyalEliteNPC::skill3Tag>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
