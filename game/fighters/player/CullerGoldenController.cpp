/*
 * Holds the opponent and then fires the other skill's beam, and describes the fighter with its two
 * template fields.
 */
#include "game/fighters/player/CullerGoldenController.h"

#include "game/core/ObjTag.h"

void CullerGoldenController::Skill3() {
    MoveKit::HoldTarget(*this);
    // The beam's key comes from skill3Tag because OtherRelease sets none, so a template can change
    // the beam without touching the definition.
    MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag));
}

FighterClass CullerGoldenController::Class() {
    return FighterClass::Of<CullerGoldenController>(
        "CullerGoldenController", true, &RegisterStrikeEvents,
        {{"skill2Tag", &FieldOf<CullerGoldenController, &CullerGoldenController::skill2Tag>, ""},
         {"skill3Tag", &FieldOf<CullerGoldenController, &CullerGoldenController::skill3Tag>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
