#pragma once
// The registration list of the computer fighter classes.
#include <vector>

#include "game/fighters/kit/FighterClass.h"

std::vector<FighterClass> ComputerFighters();
