/*
 * The description comes from the inherited ClassOf; only the name is given here.
 */
#include "game/fighters/player/VellController.h"

FighterClass VellController::Class() { return ClassOf("VellController"); }
