#pragma once
// The settings panel, as far as the cloud save and the pause popup reach it.
// (The settings issue builds the panel's switches.)
#include "game/menus/panels/PanelBase.h"

class SettingController : public PanelBase {
public:
    // Shows the sign-in button when isLogin is false, hides it when true.
    virtual void LoginGplayUI(bool isLogin) { signInButtonShown = !isLogin; }
    bool signInButtonShown = true;
    // The panel's open hook (the pause popup calls it after showing the panel).
    void FirstOpenPanel() override { ++timesOpened; }
    int timesOpened = 0;
};
