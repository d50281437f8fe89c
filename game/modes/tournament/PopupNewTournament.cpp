/*
 * Puts a confirmation step on the main menu's panel stack before the tournament record is cleared.
 */
#include "game/modes/tournament/PopupNewTournament.h"

#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"

namespace {
void ClickSound() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}
void Back() {
    if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
}
}  // namespace

// The requested type is ignored: the panel is pushed as a popup whatever the caller passes.
void PopupNewTournament::OpenPanel(int) {
    if (auto* menu = MainMenuCanvas::Current()) menu->PushStack(cgThis, ClassStack::kPopup, "");
}

void PopupNewTournament::ClickYes() {
    ClickSound();
    if (ObjectPooling* state = ObjectPooling::THIS.Get()) state->touramentData.ClearTourament();
    // The first step back leaves this popup, the second the bracket beneath it.
    Back();
    Back();
}

void PopupNewTournament::ClickNo() {
    ClickSound();
    Back();
}
