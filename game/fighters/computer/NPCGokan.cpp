#include "game/fighters/computer/NPCGokan.h"

#include "game/core/ObjTag.h"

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
