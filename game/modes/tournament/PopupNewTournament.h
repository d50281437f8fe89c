#pragma once
// The popup that asks before a running tournament is abandoned: Yes resets
// it and closes the popup and the bracket, No closes the popup.
#include "game/menus/panels/PanelBase.h"

class PopupNewTournament : public PanelBase {
public:
    void OpenPanel(int typePopup) override;
    void ClickYes();
    void ClickNo();
};
