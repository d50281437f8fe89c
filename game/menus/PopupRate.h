#pragma once
// The rating popup. (The menus issue builds it.)
#include "engine/core/Component.h"

class PopupRate : public engine::Component {
public:
    virtual void OpenPanel() { ++timesOpened; }
    int timesOpened = 0;
};
