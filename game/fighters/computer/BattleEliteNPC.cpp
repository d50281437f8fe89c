/*
 * Joins the other skill to its tag field; the ultimate is a particle burst, so no ultimate tag is
 * listed.
 */
#include "game/fighters/computer/BattleEliteNPC.h"

#include "game/core/ObjTag.h"

void BattleEliteNPC::Skill3() { FireOther(skill3Tag); }

FighterClass BattleEliteNPC::Class() {
    // A stationary release still registers as "Projectile".
    return FighterClass::Of<BattleEliteNPC>(
        "BattleEliteNPC", false, nullptr,
        {{"skill3Tag", &FieldOf<BattleEliteNPC, &BattleEliteNPC::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
