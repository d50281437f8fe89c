#include "game/fighters/player/PlayerFighters.h"

#include "game/fighters/player/GokiController.h"

std::vector<FighterClass> PlayerFighters() { return {GokiController::Class()}; }
