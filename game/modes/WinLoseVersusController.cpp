/*
 * Puts itself in the versus slot at start, whatever the slot held, and records each outcome by
 * name.
 */
#include "game/modes/WinLoseVersusController.h"

#include "game/core/slots/ResultScreen.h"

void WinLoseVersusController::Start() { ResultScreenSlots::WinLoseVersus = this; }

void WinLoseVersusController::ShowFirstDie() { Record("ShowFirstDie"); }
void WinLoseVersusController::ShowWin() { Record("ShowWin"); }
void WinLoseVersusController::ShowLose() { Record("ShowLose"); }
