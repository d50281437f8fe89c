#pragma once
// The registration list of the playable fighter classes.
#include <vector>

#include "game/fighters/kit/FighterClass.h"

std::vector<FighterClass> PlayerFighters();
