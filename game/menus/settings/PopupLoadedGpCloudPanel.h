#pragma once
// The prompt that offers the cloud copy of the collection. Yes loads it
// (GPG_CloudSaveSystem::LoadedDataGame); Cancel shows the cancel notice and
// drops the sign-in (CancelLogin). It opens through the PanelBase on its object.
#include "game/core/slots/CloudSavePrompt.h"

class PanelBase;

class PopupLoadedGpCloudPanel : public CloudSavePrompt {
public:
    PanelBase* popupCancelLoginGG = nullptr;
    bool isOpen = false;
    int openMode = 0;

    void OpenPanel(int mode) override;
    void ClosePanel() override { isOpen = false; }
    void BtnYesClick();
    void BtnCancelClick();
};
