#pragma once
// Developer aid: writes its solid and particle contacts to the debug log.
#include "game/fight/diagnostics/ContactLogger.h"

class TestCollision : public ContactLogger {
public:
    TestCollision() : ContactLogger({.solid = true, .particle = true, .trigger = false}) {}
};
