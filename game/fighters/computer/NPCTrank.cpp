#include "game/fighters/computer/NPCTrank.h"

// Hittable again whether or not the pool had a beam.
void NPCTrank::Skill3() {
    canNotTakeDmg = false;
    MoveKit::Release(*this, HeldBeam);
}

FighterClass NPCTrank::Class() {
    return FighterClass::TwinOf<NPCTrank>(TrankController::Class(), "NPCTrank", &RegisterStrikeEvents);
}
