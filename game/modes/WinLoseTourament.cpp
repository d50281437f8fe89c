#include "game/modes/WinLoseTourament.h"

#include "game/fight/GameManager.h"

void WinLoseTourament::Start() { GameManager::WinLoseTourament = this; }

void WinLoseTourament::ShowFirstDie() { Record("ShowFirstDie"); }
