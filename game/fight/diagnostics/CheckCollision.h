#pragma once
// Developer aid: writes its trigger contacts to the debug log.
#include "game/fight/diagnostics/ContactLogger.h"

class CheckCollision : public ContactLogger {
public:
    CheckCollision() : ContactLogger({.solid = false, .particle = false, .trigger = true}) {}
};
