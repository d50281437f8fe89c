/*
 * Ties three animation events to the ultimate's handlers and lists the effect keys and child names
 * the fighter needs.
 */
#include "game/fighters/player/FatbooController.h"

#include "engine/animation/AnimationEvents.h"

FighterClass FatbooController::Class() {
    return FighterClass::Of<FatbooController>(
        "FatbooController", true,
        [] {
            using engine::AnimationEvents;
            // The string is the event's name, independent of the C++ method: renaming the method
            // leaves the event as it was, while changing the string breaks the link.
            AnimationEvents::Register<FatbooController>("TeleEffect", &FatbooController::TeleEffect);
            AnimationEvents::Register<FatbooController>("DmgToTarget", &FatbooController::DmgToTarget);
            AnimationEvents::Register<FatbooController>("DmgToTargetPush", &FatbooController::DmgToTargetPush);
        },
        {},
        {{Rows.shot, "Shot"},
         {OtherRelease.key, "Projectile"},
         {Strike.effect, "Effect"},
         {Push.effect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
