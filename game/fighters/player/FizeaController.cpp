#include "game/fighters/player/FizeaController.h"

#include "game/fight/fighter/FightLinks.h"
#include "game/fight/manager/TimeScaleOwner.h"

void FizeaController::Skill3() {
    // Fired while a charge still holds time: the release gives it back itself.
    SetAnimatorUnscaled(false);
    FightLinks::CameraOnPhysicsStep(true);
    SetSkeletonRealtime(false);
    TimeScaleOwner::Release(TimeScaleWriter::Charge);
    ReleaseFighter::Skill3();
}

// Its ultimate's charge effect has a child to turn: the glow-and-burst one.
FighterClass FizeaController::Class() {
    return ClassOf("FizeaController", {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
