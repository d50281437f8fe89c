/*
 * Records wins and losses by name; once the "Tutorial" key is stored, Start leaves the result slot
 * as it was.
 */
#include "game/modes/WinLoseTutorial.h"

#include "engine/storage/Prefs.h"
#include "game/core/slots/ResultScreen.h"

void WinLoseTutorial::Start() {
    if (!engine::Prefs::HasKey("Tutorial")) ResultScreenSlots::WinLoseTutorial = this;
}

void WinLoseTutorial::ShowWin() { Record("ShowWin"); }
void WinLoseTutorial::ShowLose() { Record("ShowLose"); }
