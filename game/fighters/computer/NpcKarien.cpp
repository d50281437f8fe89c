/*
 * Passes the class name to the inherited ClassOf for its entry.
 */
#include "game/fighters/computer/NpcKarien.h"

FighterClass NpcKarien::Class() { return ClassOf("NpcKarien"); }
