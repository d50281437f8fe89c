#pragma once
// The unlock confirmation: states a fighter's price (or that it comes with
// the daily reward). What its confirm button does is bound by the screen
// that opens it.
#include <string>

#include "game/menus/panels/PanelBase.h"

namespace engine {
class LocalizedText;
}

class PopupConfirm : public PanelBase {
public:
    engine::LocalizedText* txtInfor = nullptr;
    engine::LocalizedText* txtButton_Confirm = nullptr;

    void SetText(int unlockType, float valueUnlock, const std::string& nameCharacter);
};
