#pragma once
// The panels of the home scene's main menu that the services reach through
// the game-state object's MainMenu slot.
#include "engine/core/Component.h"

class SettingsPanel;
class CloudSavePrompt;

class MainMenuPanels : public engine::Component {
public:
    SettingsPanel* settingController = nullptr;
    CloudSavePrompt* popupLoadedGpCloudPanel = nullptr;
};
