/*
 * Formats the current number into the debug log on request.
 */
#include "game/fight/diagnostics/TestFormat.h"

#include "engine/core/Log.h"

void TestFormat::Show() { engine::Log::Debug("{}", number); }
