/*
 * Splits the ultimate between the base's teleport events and DmgToTargetPush, which deals its
 * single strike; Skill3 releases the other skill's projectile.
 */
#include "game/fighters/computer/NpcChampo.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void NpcChampo::ExitInitUltimate() {
    KitFighter::ExitInitUltimate();
    if (parTuluc) parTuluc->SetActive(false);  // the ultimate is the twin itself
}
void NpcChampo::Skill3() { MoveKit::Release(*this, OtherRelease); }
void NpcChampo::DmgToTargetPush() { MoveKit::Strike(*this, Push); }

FighterClass NpcChampo::Class() {
    return FighterClass::Of<NpcChampo>(
        "NpcChampo", false,
        [] {
            using engine::AnimationEvents;
            // The base's teleport events are registered beside the push, since the ultimate needs
            // both.
            RegisterTeleportEvents();
            AnimationEvents::Register<NpcChampo>("DmgToTargetPush", &NpcChampo::DmgToTargetPush);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {OtherRelease.key, "Projectile"}, {ObjTag::BlinkEffect, ""},
         {Push.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
