/*
 * Goes back in the menu first, then starts the cloud sign-in; either step is skipped when its
 * object is absent.
 */
#include "game/menus/settings/PopupRequestLogin.h"

#include "game/core/GPG_CloudSaveSystem.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/panels/MainMenuCanvas.h"

void PopupRequestLogin::LoginGGplay() {
    if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
    if (auto* cloud = ObjectPooling::GPG_CloudSave.Get()) cloud->SignIn();
}
