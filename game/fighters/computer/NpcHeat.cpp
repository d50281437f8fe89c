/*
 * Fires both moves from fixed pool keys, with the teleport run by the shared events. Since
 * Teleport sets vulnerableAt to Event, Skill2 is the step that clears canNotTakeDmg.
 */
#include "game/fighters/computer/NpcHeat.h"

#include "game/core/ObjTag.h"

// Vulnerable again whether or not the pool had a projectile.
void NpcHeat::Skill2() {
    MoveKit::Release(*this, UltimateRelease);
    canNotTakeDmg = false;
}
void NpcHeat::Skill3() {
    // Stops the target before the beam, so it does not keep its earlier speed.
    if (BaseController* target = targetBase.Get()) target->SetBodyVelocity({0, 0});
    MoveKit::Release(*this, OtherRelease);
}

FighterClass NpcHeat::Class() {
    return FighterClass::Of<NpcHeat>(
        "NpcHeat", false, &RegisterTeleportEvents,
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {OtherRelease.key, "Beam"},
         {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill2"});
}
