#pragma once
// The prompt that offers the cloud copy of the collection. Its Yes button
// calls GPG_CloudSaveSystem::LoadedDataGame, its Cancel button CancelLogin.
// (The settings issue builds the popup's buttons.)
#include "game/menus/panels/PanelBase.h"

class PopupLoadedGpCloudPanel : public PanelBase {
public:
    void OpenPanel(int mode) override {
        isOpen = true;
        openMode = mode;
        PanelBase::OpenPanel(mode);
    }
    virtual void ClosePanel() { isOpen = false; }
    bool isOpen = false;
    int openMode = 0;
};
