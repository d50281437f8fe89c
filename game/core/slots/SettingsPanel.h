#pragma once
// The settings panel as the cloud save and the pause popup reach it.
#include "engine/core/Component.h"

class SettingsPanel : public engine::Component {
public:
    // Shows the sign-in button when isLogin is false, hides it when true.
    virtual void LoginGplayUI(bool isLogin) = 0;
    // The panel's open hook (called after the panel is shown).
    virtual void FirstOpenPanel() = 0;
};
