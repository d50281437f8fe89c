#include "game/fighters/player/EvilGokiController.h"

#include "game/core/ObjTag.h"

void EvilGokiController::Skill2() { MoveKit::Release(*this, UltimateRelease); }

// The first strike of the series keeps the invulnerability: only DmgToTarget ends it.
void EvilGokiController::Skill3() {
    StrikeDef first = Strike;
    first.endsInvulnerability = false;
    MoveKit::Strike(*this, first);
}

FighterClass EvilGokiController::Class() {
    return FighterClass::Of<EvilGokiController>(
        "EvilGokiController", true, &RegisterStrikeEvents, {},
        {{ObjTag::ShootKiBlast, "Shot"},
         {UltimateRelease.key, "Projectile"},
         {ObjTag::BlinkEffect, ""},
         {Strike.effect, ""},
         {Push.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTarget"});
}
