#include "game/modes/WinLoseVersusController.h"

#include "game/fight/manager/GameManager.h"

void WinLoseVersusController::Start() { GameManager::WinLoseVersus = this; }

void WinLoseVersusController::ShowFirstDie() { Record("ShowFirstDie"); }
void WinLoseVersusController::ShowWin() { Record("ShowWin"); }
void WinLoseVersusController::ShowLose() { Record("ShowLose"); }
