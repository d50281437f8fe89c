#pragma once
// The sign-in request: its button closes the popup and signs in to the cloud save.
#include "game/menus/panels/PanelBase.h"

class PopupRequestLogin : public PanelBase {
public:
    void LoginGGplay();
};
