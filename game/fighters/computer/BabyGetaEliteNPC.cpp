/*
 * Supplies the beam tag for the other skill; the shot and the burst ultimate need no override
 * here.
 */
#include "game/fighters/computer/BabyGetaEliteNPC.h"

#include "game/core/ObjTag.h"

void BabyGetaEliteNPC::Skill3() { FireOther(skill3Tag); }

FighterClass BabyGetaEliteNPC::Class() {
    // "Beam" agrees with ReleaseKind::Beam in Elite.
    return FighterClass::Of<BabyGetaEliteNPC>(
        "BabyGetaEliteNPC", false, nullptr,
        {{"skill3Tag", &FieldOf<BabyGetaEliteNPC, &BabyGetaEliteNPC::skill3Tag>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
