/*
 * Describes the fighter to the kit; the projectile and slash names come from the move constants,
 * so they stay in step with Skill2 and Skill3.
 */
#include "game/fighters/player/TasukeSusanooController.h"

#include "game/core/ObjTag.h"

FighterClass TasukeSusanooController::Class() {
    return FighterClass::Of<TasukeSusanooController>(
        "TasukeSusanooController", true, &RegisterTeleportEvents, {},
        {{ObjTag::ShootSkillShuriken, "Shot"},
         {UltimateRelease.key, "Projectile"},
         {ObjTag::BlinkEffect, ""},
         {Slash.effect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill3"});
}
