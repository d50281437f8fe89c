#pragma once
// What the main menu needs of the mode selection (built by the game modes):
// the screen of a fight mode, and selecting a mode on the screen.
#include "game/core/FightMode.h"
#include "game/menus/panels/PanelBase.h"

class SelectModeSlot : public PanelBase {
public:
    // The screen that the mode's fights return to (story map, versus chooser, bracket); null for none.
    virtual PanelBase* ModeScreen(FightMode mode) const = 0;
    virtual void ToggleModeClick(int mode) = 0;
    virtual void SetToggleState(int mode) = 0;
};
