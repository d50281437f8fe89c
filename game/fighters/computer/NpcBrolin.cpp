#include "game/fighters/computer/NpcBrolin.h"

void NpcBrolin::ExitInitUltimate() {
    ReleaseFighter::ExitInitUltimate();
    if (parTuluc) parTuluc->SetActive(true);  // Skill2 fires from it and hides it
}

FighterClass NpcBrolin::Class() { return ClassOf("NpcBrolin"); }
