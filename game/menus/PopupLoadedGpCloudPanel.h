#pragma once
// The prompt that offers the cloud copy of the collection. Its Yes button
// calls GPG_CloudSaveSystem::LoadedDataGame, its Cancel button CancelLogin.
// It opens through the PanelBase on its object. (The settings issue builds
// the popup's buttons.)
#include "engine/core/GameObject.h"
#include "game/core/slots/CloudSavePrompt.h"
#include "game/menus/panels/PanelBase.h"

class PopupLoadedGpCloudPanel : public CloudSavePrompt {
public:
    void OpenPanel(int mode) override {
        isOpen = true;
        openMode = mode;
        if (auto* panel = GetComponent<PanelBase>()) panel->OpenPanel(mode);
    }
    void ClosePanel() override { isOpen = false; }
    bool isOpen = false;
    int openMode = 0;
};
