#include "game/menus/settings/PopupLoadedGpCloudPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/GPG_CloudSaveSystem.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/panels/PanelBase.h"

void PopupLoadedGpCloudPanel::OpenPanel(int mode) {
    isOpen = true;
    openMode = mode;
    if (auto* panel = GetComponent<PanelBase>()) panel->OpenPanel(mode);
}

void PopupLoadedGpCloudPanel::BtnYesClick() {
    isOpen = false;
    // Closed first: a cloud copy that cannot be read leaves the home screen up.
    if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
    if (auto* cloud = ObjectPooling::GPG_CloudSave.Get()) cloud->LoadedDataGame();
}

void PopupLoadedGpCloudPanel::BtnCancelClick() {
    isOpen = false;
    // The notice replaces this popup on the stack.
    if (popupCancelLoginGG) popupCancelLoginGG->OpenPanel(ClassStack::kPopup);
    if (auto* cloud = ObjectPooling::GPG_CloudSave.Get()) cloud->CancelLogin();
}
