/*
 * Leaves the whole description to ClassOf, which needs just the name.
 */
#include "game/fighters/player/SaruteController.h"

FighterClass SaruteController::Class() { return ClassOf("SaruteController"); }
