#include "game/fighters/computer/NPCGokan.h"

#include "game/core/ObjTag.h"

void NPCGokan::Skill3() {
    canNotTakeDmg = false;
    MoveKit::Release(*this, OtherRelease);
}

FighterClass NPCGokan::Class() {
    return FighterClass::Of<NPCGokan>(
        "NPCGokan", false, &RegisterStrikeEvents, {},
        {{ObjTag::ShootKiBlast, "Shot"},
         {OtherRelease.key, "Projectile"},
         {ObjTag::BlinkEffect, ""},
         {Strike.effect, ""},
         {Push.effect, ""}},
        {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
