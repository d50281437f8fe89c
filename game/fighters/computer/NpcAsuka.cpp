/*
 * Builds the class entry by name; ReleaseFighter drives the moves.
 */
#include "game/fighters/computer/NpcAsuka.h"

FighterClass NpcAsuka::Class() { return ClassOf("NpcAsuka"); }
