/*
 * The description comes from the inherited ClassOf; only the name is given here.
 */
#include "game/fighters/player/ToraForm2Controller.h"

FighterClass ToraForm2Controller::Class() { return ClassOf("ToraForm2Controller"); }
