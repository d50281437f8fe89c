#include "game/fighters/computer/NPCTrank.h"

#include "game/core/ObjTag.h"

// Hittable again whether or not the pool had a beam.
void NPCTrank::Skill3() {
    canNotTakeDmg = false;
    MoveKit::Release(*this, OtherRelease);
}

FighterClass NPCTrank::Class() {
    return FighterClass::Of<NPCTrank>(
        "NPCTrank", false,
        [] {
            RegisterTeleportEvents();
            engine::AnimationEvents::Register<NPCTrank>("DmgToTarget", &NPCTrank::DmgToTarget);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {OtherRelease.key, "Beam"},
         {ObjTag::BlinkEffect, ""}, {Slash.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill3"});
}
