#pragma once
// Developer aid: writes its particle contacts to the debug log.
#include "game/fight/diagnostics/ContactLogger.h"

class TestRd : public ContactLogger {
public:
    TestRd() : ContactLogger({.solid = false, .particle = true, .trigger = false}) {}
};
