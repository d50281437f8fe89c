#pragma once
// The quit popup Back opens at the root: QuitGame ends the application, its
// close button goes back.
#include "game/menus/panels/PanelBase.h"

class PanelQuitGame : public PanelBase {
public:
    void QuitGame();
};
