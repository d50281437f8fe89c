/*
 * Registers the dash and hit handlers that the ultimate's clip calls by name. The tags are read
 * from the class's own move constants, so a changed key or effect reaches both the move and its
 * registration.
 */
#include "game/fighters/computer/NPCFatBoo.h"

#include "game/core/ObjTag.h"

FighterClass NPCFatBoo::Class() {
    return FighterClass::Of<NPCFatBoo>(
        "NPCFatBoo", false,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<NPCFatBoo>("TeleEffect", &NPCFatBoo::TeleEffect);
            AnimationEvents::Register<NPCFatBoo>("DmgToTarget", &NPCFatBoo::DmgToTarget);
            AnimationEvents::Register<NPCFatBoo>("DmgToTargetPush", &NPCFatBoo::DmgToTargetPush);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {OtherRelease.key, "Projectile"}, {Punch.effect, ""}, {Finish.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
