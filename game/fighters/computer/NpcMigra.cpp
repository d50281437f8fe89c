/*
 * Fires the ultimate from bursts the twin carries under skillParticle2 rather than by a pool key,
 * so that child is named in the class entry too.
 */
#include "game/fighters/computer/NpcMigra.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NpcMigra::Skill2() { MoveKit::FireCarried(*this, "skillParticle2", Bursts, Burst, BurstsOn); }

FighterClass NpcMigra::Class() {
    return FighterClass::Of<NpcMigra>(
        "NpcMigra", false, &RegisterStrikeEvents,
        {{"skill3Tag", &FieldOf<NpcMigra, &NpcMigra::skill3Tag>, "Effect"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "skillParticle2"}, {"DmgToTarget"});
}
