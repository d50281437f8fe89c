#pragma once
// The prompt that offers the cloud copy of the collection. Its Yes button
// calls GPG_CloudSaveSystem::LoadedDataGame, its Cancel button CancelLogin.
// (The menus issue builds the popup.)
#include "engine/core/Component.h"

class PopupLoadedGpCloudPanel : public engine::Component {
public:
    virtual void OpenPanel(int mode) {
        isOpen = true;
        openMode = mode;
    }
    virtual void ClosePanel() { isOpen = false; }
    bool isOpen = false;
    int openMode = 0;
};
