/*
 * Both skills fire through MoveKit::Release with the header's constants, and each adds one step on
 * a fighter's state: the ultimate's after the shot, the other skill's before it.
 */
#include "game/fighters/player/HeatController.h"

#include "game/core/ObjTag.h"

void HeatController::Skill2() {
    MoveKit::Release(*this, UltimateRelease);
    canNotTakeDmg = false;
}

void HeatController::Skill3() {
    // With no target the stop is skipped and the beam still goes out.
    if (BaseController* target = targetBase.Get()) target->SetBodyVelocity({0, 0});
    MoveKit::Release(*this, OtherRelease);
}

FighterClass HeatController::Class() {
    return FighterClass::Of<HeatController>(
        "HeatController", true, [] { RegisterStrikeEvents(); }, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {OtherRelease.key, "Beam"},
         {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill2"});
}
