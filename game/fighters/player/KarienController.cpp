/*
 * Only the class record is built here, by the inherited ClassOf.
 */
#include "game/fighters/player/KarienController.h"

FighterClass KarienController::Class() { return ClassOf("KarienController"); }
