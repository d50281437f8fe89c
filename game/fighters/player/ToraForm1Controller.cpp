/*
 * Describes the fighter for the kit: its strike events, the two effect tags a template can set,
 * the object keys its moves use and the child names it is bound to.
 */
#include "game/fighters/player/ToraForm1Controller.h"

#include "game/core/ObjTag.h"

FighterClass ToraForm1Controller::Class() {
    using C = ToraForm1Controller;
    return FighterClass::Of<C>("ToraForm1Controller", true, &RegisterStrikeEvents,
                               {{"skill2Tag", &FieldOf<C, &C::skill2Tag>, "Projectile"},
                                {"skill3ExpTag", &FieldOf<C, &C::skill3ExpTag>, "Effect"}},
                               {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
                               {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
