/*
 * No behaviour is added here: the inherited ClassOf builds the class record.
 */
#include "game/fighters/player/KabaController.h"

FighterClass KabaController::Class() { return ClassOf("KabaController"); }
