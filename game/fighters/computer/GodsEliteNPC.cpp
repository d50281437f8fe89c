/*
 * Passes the ultimate's tag to StoryElite; Elite places the release on the target, so no aim is
 * worked out here.
 */
#include "game/fighters/computer/GodsEliteNPC.h"

#include "game/core/ObjTag.h"

void GodsEliteNPC::Skill2() { FireUltimate(effectUltimate); }

FighterClass GodsEliteNPC::Class() {
    return FighterClass::Of<GodsEliteNPC>(
        "GodsEliteNPC", false, nullptr,
        {{"effectUltimate", &FieldOf<GodsEliteNPC, &GodsEliteNPC::effectUltimate>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc"});
}
