/*
 * Describes the fighter to the kit, listing the two enum fields by name so that a template can
 * choose the objects released.
 */
#include "game/fighters/player/RevetaController.h"

FighterClass RevetaController::Class() {
    FighterClass c = FighterClass::Of<RevetaController>(
        "RevetaController", true, nullptr,
        {{"ultimateEnum", &FieldOf<RevetaController, &RevetaController::ultimateEnum>, "Beam"},
         {"otherSkillEnum", &FieldOf<RevetaController, &RevetaController::otherSkillEnum>, "Beam"}},
        {{Rows.shot, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
    // Repeats the choice made in Skill2, Beam with the flag set and Projectile without, so the two
    // must change together.
    c.flagFields = {{"isSkill2Kame", &FlagOf<RevetaController, &RevetaController::isSkill2Kame>, true, "ultimateEnum",
                     "Beam", "Projectile"}};
    return c;
}
