/*
 * Fires the ultimate and the other skill's finishing push under keys held in two fields, which
 * Class() lists by name for the templates. The strike events are bound by the base's
 * RegisterStrikeEvents.
 */
#include "game/fighters/computer/NpcToraForm1.h"

#include "game/core/ObjTag.h"

void NpcToraForm1::Skill2() { MoveKit::Release(*this, UltimateRelease, EffectEnumName(skill2Tag)); }
// Push is this class's name for ToraForm1Controller::Finisher.
void NpcToraForm1::Skill3() { MoveKit::Strike(*this, Push, EffectEnumName(skill3ExpTag)); }

FighterClass NpcToraForm1::Class() {
    return FighterClass::Of<NpcToraForm1>(
        "NpcToraForm1", false, &RegisterStrikeEvents,
        {{"skill2Tag", &FieldOf<NpcToraForm1, &NpcToraForm1::skill2Tag>, "Projectile"},
         {"skill3ExpTag", &FieldOf<NpcToraForm1, &NpcToraForm1::skill3ExpTag>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
