#include "game/fighters/player/FizeaController.h"

void FizeaController::Skill3() {
    // Fired while a charge still holds time: the release gives it back itself.
    MoveKit::GiveTimeBack(*this);
    ReleaseFighter::Skill3();
}

// Its ultimate's charge effect has a child to turn: the glow-and-burst one.
FighterClass FizeaController::Class() {
    return ClassOf("FizeaController", {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
