/*
 * Gets its class entry from the inherited ClassOf, by name alone.
 */
#include "game/fighters/computer/NpcKasindai.h"

FighterClass NpcKasindai::Class() { return ClassOf("NpcKasindai"); }
