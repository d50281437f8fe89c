/*
 * Describes the fighter for the kit and fires the beam that closes its other skill.
 */
#include "game/fighters/player/TrankController.h"

#include "game/core/ObjTag.h"

void TrankController::Skill3() {
    // The teleport sets vulnerableAt to Event, so the fighter can be hit again from this step on.
    canNotTakeDmg = false;
    MoveKit::Release(*this, HeldBeam);
}

FighterClass TrankController::Class() {
    return FighterClass::Of<TrankController>(
        "TrankController", true, &RegisterStrikeEvents, {},
        {{ObjTag::ShootKiBlast, "Shot"},
         {UltimateRelease.key, "Projectile"},
         {HeldBeam.key, "Beam"},
         {ObjTag::BlinkEffect, ""},
         {Strike.effect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill3"});
}
