#pragma once
// The home scene's main menu. It takes the game-state object's MainMenu slot
// on its first frame, overwriting the previous scene's. (The menus issue
// builds the menu and its panel stack.)
#include "game/core/slots/MainMenuPanels.h"

class MainMenuCanvas : public MainMenuPanels {
public:
    void Start() override;
};
