#pragma once
// The settings panel, as far as the cloud save reaches it. (The menus issue
// builds the panel.)
#include "game/core/slots/SettingsPanel.h"

class SettingController : public SettingsPanel {
public:
    void LoginGplayUI(bool isLogin) override { signInButtonShown = !isLogin; }
    bool signInButtonShown = true;
    void FirstOpenPanel() override { ++timesOpened; }
    int timesOpened = 0;
};
