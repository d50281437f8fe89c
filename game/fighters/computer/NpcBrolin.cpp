#include "game/fighters/computer/NpcBrolin.h"

void NpcBrolin::ExitInitUltimate() {
    SingleShotTwin::ExitInitUltimate();
    if (parTuluc) parTuluc->SetActive(true);  // Skill2 fires from it and hides it
}

FighterClass NpcBrolin::Class() { return ClassOf("NpcBrolin"); }
