#pragma once
// The rating popup. (The menus issue builds it.)
#include "game/core/slots/RatingPopup.h"

class PopupRate : public RatingPopup {
public:
    void OpenPanel() override { ++timesOpened; }
    int timesOpened = 0;
};
