#pragma once
// The settings panel, as far as the cloud save and the pause popup reach it.
// It opens through the PanelBase on its object. (The settings issue builds
// the panel's switches.)
#include "game/core/slots/SettingsPanel.h"

class SettingController : public SettingsPanel {
public:
    void LoginGplayUI(bool isLogin) override { signInButtonShown = !isLogin; }
    bool signInButtonShown = true;
    void FirstOpenPanel() override { ++timesOpened; }
    int timesOpened = 0;
};
