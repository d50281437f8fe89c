#include "game/modes/WinLoseTourament.h"

#include "game/fight/manager/GameManager.h"

void WinLoseTourament::Start() { GameManager::WinLoseTourament = this; }

void WinLoseTourament::ShowFirstDie() { Record("ShowFirstDie"); }
