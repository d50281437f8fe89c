#include "game/fighters/computer/NpcHeat.h"

#include "game/core/ObjTag.h"

// Vulnerable again whether or not the pool had a projectile.
void NpcHeat::Skill2() {
    MoveKit::Release(*this, UltimateRelease);
    canNotTakeDmg = false;
}
void NpcHeat::Skill3() {
    if (BaseController* target = targetBase.Get()) target->SetBodyVelocity({0, 0});
    MoveKit::Release(*this, OtherRelease);
}
void NpcHeat::StartTele() { MoveKit::StartTele(*this, Teleport); }
void NpcHeat::StopTele() { MoveKit::StopTele(*this, Teleport); }

FighterClass NpcHeat::Class() {
    return FighterClass::Of<NpcHeat>(
        "NpcHeat", false,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<NpcHeat>("StartTele", &NpcHeat::StartTele);
            AnimationEvents::Register<NpcHeat>("StopTele", &NpcHeat::StopTele);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {OtherRelease.key, "Beam"},
         {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill2"});
}
