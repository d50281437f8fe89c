#include "game/fighters/computer/NpcBabyGeta.h"

// Vulnerable whatever made it invulnerable, a won fight included.
void NpcBabyGeta::ExitUltimate() {
    ReleaseFighter::ExitUltimate();
    canNotTakeDmg = false;
}

FighterClass NpcBabyGeta::Class() { return ClassOf("NpcBabyGeta"); }
