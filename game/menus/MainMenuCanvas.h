#pragma once
// The home scene's main menu. It takes the game-state object's MainMenu slot
// on its first frame, overwriting the previous scene's. (The menus issue
// builds the menu and its panel stack.)
#include "engine/core/Component.h"

class SettingController;
class PopupLoadedGpCloudPanel;

class MainMenuCanvas : public engine::Component {
public:
    SettingController* settingController = nullptr;
    PopupLoadedGpCloudPanel* popupLoadedGpCloudPanel = nullptr;

    void Start() override;
};
