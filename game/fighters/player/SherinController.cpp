/*
 * Fires the ultimate's projectile and the other skill's finishing push, taking both effect names
 * from enum fields that a template can set.
 */
#include "game/fighters/player/SherinController.h"

#include "game/core/ObjTag.h"

// UltimateRelease has no key of its own, so the projectile's name must be passed here.
void SherinController::Skill2() { MoveKit::Release(*this, UltimateRelease, EffectEnumName(skill2Tag)); }

// The push finisher; its effect replaces the ultimate's charge effect.
void SherinController::Skill3() {
    // Push's effect is null because the next call puts up the finisher's effect itself.
    MoveKit::Strike(*this, Push);
    MoveKit::ReplaceChargeEffect(*this, MoveSlot::Ultimate, EffectEnumName(skill3ExpTag));
}

FighterClass SherinController::Class() {
    return FighterClass::Of<SherinController>(
        "SherinController", true, &RegisterStrikeEvents,
        {{"skill2Tag", &FieldOf<SherinController, &SherinController::skill2Tag>, "Projectile"},
         {"skill3ExpTag", &FieldOf<SherinController, &SherinController::skill3ExpTag>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
