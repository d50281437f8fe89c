/*
 * Lets an elite fire its ultimate by passing a per-instance tag to StoryElite; the shot's shape
 * stays in the class-wide Elite constant.
 */
#include "game/fighters/computer/AndreadEliteNPC.h"

#include "game/core/ObjTag.h"

void AndreadEliteNPC::Skill2() { FireUltimate(tagUltimateElite); }

FighterClass AndreadEliteNPC::Class() {
    return FighterClass::Of<AndreadEliteNPC>(
        "AndreadEliteNPC", false, nullptr,
        {{"tagUltimateElite", &FieldOf<AndreadEliteNPC, &AndreadEliteNPC::tagUltimateElite>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc"});
}
