/*
 * The ultimate sets off bursts the fighter already carries, while the other skill's closing blow
 * is a MoveKit strike.
 */
#include "game/fighters/player/MigraController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void MigraController::Skill2() { MoveKit::FireCarried(*this, "skillParticle2", Bursts, Burst, BurstsOn); }

void MigraController::Skill3() {
    // Close has a null effect of its own, so the key comes from the template field here.
    MoveKit::Strike(*this, Close, EffectEnumName(skill3Tag));
}

FighterClass MigraController::Class() {
    return FighterClass::Of<MigraController>(
        "MigraController", true, [] { RegisterStrikeEvents(); },
        {{"skill3Tag", &FieldOf<MigraController, &MigraController::skill3Tag>, "Effect"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "skillParticle2"}, {"DmgToTarget"});
}
