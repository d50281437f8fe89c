/*
 * Describes the fighter with ultimateEnum tied to a Projectile, to match UltimateRelease, and
 * without a flag field, as Skill2 has no beam to choose.
 */
#include "game/fighters/player/RevetaSSj4GodController.h"

FighterClass RevetaSSj4GodController::Class() {
    return FighterClass::Of<RevetaSSj4GodController>(
        "RevetaSSj4GodController", true, nullptr,
        {{"ultimateEnum", &FieldOf<RevetaSSj4GodController, &RevetaSSj4GodController::ultimateEnum>, "Projectile"},
         {"otherSkillEnum", &FieldOf<RevetaSSj4GodController, &RevetaSSj4GodController::otherSkillEnum>, "Beam"}},
        {{Rows.shot, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
