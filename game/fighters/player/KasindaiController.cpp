/*
 * The inherited ClassOf makes the class record; the moves are header constants.
 */
#include "game/fighters/player/KasindaiController.h"

FighterClass KasindaiController::Class() { return ClassOf("KasindaiController"); }
