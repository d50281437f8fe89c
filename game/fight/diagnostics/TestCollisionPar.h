#pragma once
// Developer aid: writes its particle contacts to the debug log.
#include "game/fight/diagnostics/ContactLogger.h"

class TestCollisionPar : public ContactLogger {
public:
    TestCollisionPar() : ContactLogger({.solid = false, .particle = true, .trigger = false}) {}
};
