/*
 * Offers itself as the story result screen at start and keeps the latest win's mission flags
 * beside the recorded calls.
 */
#include "game/modes/WinLoseStory.h"

#include "game/core/slots/ResultScreen.h"

void WinLoseStory::Start() {
    // A screen already in the slot keeps it.
    if (!ResultScreenSlots::WinLoseStory) ResultScreenSlots::WinLoseStory = this;
}

void WinLoseStory::ShowWin(const std::vector<int>& listMission) {
    lastMission = listMission;
    Record("ShowWin");
}

void WinLoseStory::ShowFirstDie() { Record("ShowFirstDie"); }
