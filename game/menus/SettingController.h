#pragma once
// The settings panel, as far as the cloud save reaches it. (The menus issue
// builds the panel.)
#include "engine/core/Component.h"

class SettingController : public engine::Component {
public:
    // Shows the sign-in button when isLogin is false, hides it when true.
    virtual void LoginGplayUI(bool isLogin) { signInButtonShown = !isLogin; }
    bool signInButtonShown = true;
    // The panel's open hook (the pause popup calls it after showing the panel).
    virtual void FirstOpenPanel() { ++timesOpened; }
    int timesOpened = 0;
};
