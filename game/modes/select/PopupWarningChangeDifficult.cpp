/*
 * Settles a difficulty change that waits for an answer: the drop-down already shows the new value
 * while the tournament record keeps the old one, and each button brings the two back into line.
 */
#include "game/modes/select/PopupWarningChangeDifficult.h"

#include "engine/ui/Dropdown.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/modes/select/SelectModeController.h"
#include "game/modes/tournament/TouramentController.h"

namespace {
void ClickSound() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}
void Back() {
    if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
}
}  // namespace

void PopupWarningChangeDifficult::OpenPanel(int) {
    if (auto* menu = MainMenuCanvas::Current()) menu->PushStack(cgThis, ClassStack::kPopup, "");
}

void PopupWarningChangeDifficult::ClickYes() {
    ClickSound();
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    state->touramentData.ClearTourament();
    if (selectmode) selectmode->ChangeInforDifficultTourament();
    // The bracket back to its not-started look.
    if (touramentController) touramentController->ChangeDifficult();
    // Until this line the record still holds the old difficulty; the drop-down carries the new
    // one.
    if (dropDownDifficult) state->touramentData.currentDifficult = static_cast<ModeNpc>(dropDownDifficult->value());
    Back();
}

void PopupWarningChangeDifficult::ClickNo() {
    ClickSound();
    ObjectPooling* state = ObjectPooling::THIS.Get();
    // If this runs the drop-down's handler, it finds both values equal and so does not open the
    // question again.
    if (state && dropDownDifficult) dropDownDifficult->SetValue(static_cast<int>(state->touramentData.currentDifficult));
    Back();
}
