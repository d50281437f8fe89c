#include "game/modes/WinLoseStory.h"

#include "game/fight/manager/GameManager.h"

void WinLoseStory::Start() {
    if (!GameManager::WinLoseStory) GameManager::WinLoseStory = this;
}

void WinLoseStory::ShowWin(const std::vector<int>& listMission) {
    lastMission = listMission;
    Record("ShowWin");
}

void WinLoseStory::ShowFirstDie() { Record("ShowFirstDie"); }
