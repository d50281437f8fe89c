/*
 * Runs the ultimate's release and the first strike of the other skill from the header's constants,
 * and hands FighterClass the effect keys, child names and events this fighter uses.
 */
#include "game/fighters/player/EvilGokiController.h"

#include "game/core/ObjTag.h"

void EvilGokiController::Skill2() { MoveKit::Release(*this, UltimateRelease); }

namespace {
// The first strike of the series keeps the invulnerability: only DmgToTarget ends it.
constexpr StrikeDef kFirst = [] {
    // A copy of Strike keeps the effect, lock and 1/14 damage factor in step with the later
    // strikes, so only this one flag can differ.
    StrikeDef s = EvilGokiController::Strike;
    s.endsInvulnerability = false;
    return s;
}();
}  // namespace

void EvilGokiController::Skill3() { MoveKit::Strike(*this, kFirst); }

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
