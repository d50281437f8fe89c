/*
 * Builds the class entry through the inherited ClassOf, given only the name.
 */
#include "game/fighters/computer/NpcKaba.h"

FighterClass NpcKaba::Class() { return ClassOf("NpcKaba"); }
