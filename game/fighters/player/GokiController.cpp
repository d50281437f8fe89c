/*
 * Fires the ultimate's beam and the other skill's projectile, and registers the fighter with no
 * animation events of its own.
 */
#include "game/fighters/player/GokiController.h"

#include "game/core/ObjTag.h"

// UltimateRelease carries no key, so the template field skillUltimate chooses the beam.
void GokiController::Skill2() { MoveKit::Release(*this, UltimateRelease, EffectEnumName(skillUltimate)); }
void GokiController::Skill3() { MoveKit::Release(*this, OtherRelease); }

FighterClass GokiController::Class() {
    return FighterClass::Of<GokiController>(
        "GokiController", true, nullptr,
        {{"skillUltimate", &FieldOf<GokiController, &GokiController::skillUltimate>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {OtherRelease.key, "Projectile"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
