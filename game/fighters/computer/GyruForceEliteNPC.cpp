/*
 * Hands the ultimate's tag field to StoryElite; the same field is listed by name in Class(), so
 * both must be renamed together.
 */
#include "game/fighters/computer/GyruForceEliteNPC.h"

#include "game/core/ObjTag.h"

void GyruForceEliteNPC::Skill2() { FireUltimate(effectUltimate); }

FighterClass GyruForceEliteNPC::Class() {
    return FighterClass::Of<GyruForceEliteNPC>(
        "GyruForceEliteNPC", false, nullptr,
        {{"effectUltimate", &FieldOf<GyruForceEliteNPC, &GyruForceEliteNPC::effectUltimate>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc"});
}
