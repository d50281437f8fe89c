#pragma once
// The prompt that offers the cloud copy of the collection. Its Yes button
// calls GPG_CloudSaveSystem::LoadedDataGame, its Cancel button CancelLogin.
// (The menus issue builds the popup.)
#include "game/core/slots/CloudSavePrompt.h"

class PopupLoadedGpCloudPanel : public CloudSavePrompt {
public:
    void OpenPanel(int mode) override {
        isOpen = true;
        openMode = mode;
    }
    void ClosePanel() override { isOpen = false; }
    bool isOpen = false;
    int openMode = 0;
};
