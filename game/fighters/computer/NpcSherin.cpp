/*
 * Fires the ultimate under a key held in a field and closes the other skill with a push and an
 * effect swap. Class() lists both key fields by name, so a template can replace their defaults.
 */
#include "game/fighters/computer/NpcSherin.h"

#include "game/core/ObjTag.h"

void NpcSherin::Skill2() { MoveKit::Release(*this, UltimateRelease, EffectEnumName(skill2Tag)); }

void NpcSherin::Skill3() {
    MoveKit::Strike(*this, Push);
    // Names the ultimate's slot although the other skill is running: Rows sets no other-skill
    // charge here, and the finisher's effect takes the ultimate charge effect's place.
    MoveKit::ReplaceChargeEffect(*this, MoveSlot::Ultimate, EffectEnumName(skill3ExpTag));
}

FighterClass NpcSherin::Class() {
    return FighterClass::Of<NpcSherin>(
        "NpcSherin", false, &RegisterStrikeEvents,
        {{"skill2Tag", &FieldOf<NpcSherin, &NpcSherin::skill2Tag>, "Projectile"},
         {"skill3ExpTag", &FieldOf<NpcSherin, &NpcSherin::skill3ExpTag>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
