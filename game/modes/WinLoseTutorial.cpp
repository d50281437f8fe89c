#include "game/modes/WinLoseTutorial.h"

#include "engine/storage/Prefs.h"
#include "game/fight/manager/GameManager.h"

void WinLoseTutorial::Start() {
    if (!engine::Prefs::HasKey("Tutorial")) GameManager::WinLoseTutorial = this;
}

void WinLoseTutorial::ShowWin() { Record("ShowWin"); }
void WinLoseTutorial::ShowLose() { Record("ShowLose"); }
