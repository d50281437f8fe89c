/*
 * Starts the other skill's release and binds the animation events TeleEffect and DmgToTarget to
 * the dash and the kick.
 */
#include "game/fighters/player/RyjenController.h"

#include "engine/animation/AnimationEvents.h"

void RyjenController::Skill3() {
    // Set before the release so that the projectile appears on an opponent without control; with
    // no opponent the release still goes ahead.
    if (BaseController* target = targetBase.Get()) target->isFreezeeControll = true;
    MoveKit::Release(*this, OtherRelease);
}

FighterClass RyjenController::Class() {
    return FighterClass::Of<RyjenController>(
        "RyjenController", true,
        [] {
            engine::AnimationEvents::Register<RyjenController>("TeleEffect", &RyjenController::TeleEffect);
            engine::AnimationEvents::Register<RyjenController>("DmgToTarget", &RyjenController::DmgToTarget);
        },
        {},
        {{Rows.shot, "Shot"},
         {UltimateRelease.key, "Projectile"},
         {OtherRelease.key, "Projectile"},
         {Kick.effect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
