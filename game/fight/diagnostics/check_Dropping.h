#pragma once
// Developer aid kept as a name only: it loaded a scene that is not one of
// this game's, bypassing the loading screen, when touching an object tagged
// "Land". Here it does nothing.
#include "engine/core/Component.h"

class check_Dropping : public engine::Component {};
