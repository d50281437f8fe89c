#include "game/fighters/player/JanambeController.h"

#include "game/core/ObjTag.h"

// The teleport's strikes may never land: the opponent the charge left frozen
// is freed here unless it is in a hit reaction.
void JanambeController::ExitOtherSkill() {
    PlayerController::ExitOtherSkill();
    MoveKit::ExitSafetyNet(*this, true);
}

void JanambeController::Skill2() { MoveKit::Strike(*this, UltimateSlash, EffectEnumName(skill2Tag)); }
void JanambeController::DmgToTarget1() { MoveKit::Strike(*this, UltimateHit); }

FighterClass JanambeController::Class() {
    return FighterClass::Of<JanambeController>(
        "JanambeController", true,
        [] {
            RegisterStrikeEvents();
            engine::AnimationEvents::Register<JanambeController>("DmgToTarget1", &JanambeController::DmgToTarget1);
        },
        {{"skill2Tag", &FieldOf<JanambeController, &JanambeController::skill2Tag>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
