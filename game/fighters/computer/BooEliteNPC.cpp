/*
 * Feeds the ultimate's tag field to StoryElite's release and describes the class, its field and
 * its tags for registration.
 */
#include "game/fighters/computer/BooEliteNPC.h"

#include "game/core/ObjTag.h"

void BooEliteNPC::Skill2() { FireUltimate(effectUltimate); }

FighterClass BooEliteNPC::Class() {
    return FighterClass::Of<BooEliteNPC>(
        "BooEliteNPC", false, nullptr,
        {{"effectUltimate", &FieldOf<BooEliteNPC, &BooEliteNPC::effectUltimate>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc"});
}
