/*
 * Takes the tournament slot at start, replacing whatever it held, and records the first death by
 * name.
 */
#include "game/modes/WinLoseTourament.h"

#include "game/core/slots/ResultScreen.h"

void WinLoseTourament::Start() { ResultScreenSlots::WinLoseTourament = this; }

void WinLoseTourament::ShowFirstDie() { Record("ShowFirstDie"); }
