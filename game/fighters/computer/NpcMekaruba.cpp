/*
 * Leaves its class entry to the inherited ClassOf, under this name.
 */
#include "game/fighters/computer/NpcMekaruba.h"

FighterClass NpcMekaruba::Class() { return ClassOf("NpcMekaruba"); }
