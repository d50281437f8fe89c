#include "game/fighters/computer/NPCTrank.h"

#include "game/core/ObjTag.h"

// Hittable again whether or not the pool had a beam.
void NPCTrank::Skill3() {
    canNotTakeDmg = false;
    MoveKit::Release(*this, HeldBeam);
}

FighterClass NPCTrank::Class() {
    return FighterClass::Of<NPCTrank>(
        "NPCTrank", false, &RegisterStrikeEvents, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {HeldBeam.key, "Beam"},
         {ObjTag::BlinkEffect, ""}, {Strike.effect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill3"});
}
