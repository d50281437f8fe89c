/*
 * Registers the fighter through the inherited ClassOf with its default arguments.
 */
#include "game/fighters/player/GogettoController.h"

FighterClass GogettoController::Class() { return ClassOf("GogettoController"); }
