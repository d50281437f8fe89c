/*
 * Builds the class record of the Ryjen twin: two animation events are bound by name to its dash
 * and its kick, and the release and kick keys come from the same rows that the moves fire.
 */
#include "game/fighters/computer/NpcRyjenController.h"

#include "game/core/ObjTag.h"

FighterClass NpcRyjenController::Class() {
    return FighterClass::Of<NpcRyjenController>(
        "NpcRyjenController", false,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<NpcRyjenController>("TeleEffect", &NpcRyjenController::TeleEffect);
            AnimationEvents::Register<NpcRyjenController>("DmgToTarget", &NpcRyjenController::DmgToTarget);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {OtherRelease.key, "Projectile"},
         {Kick.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
