#pragma once
// Asks before a running tournament's difficulty changes: Yes empties the
// bracket and keeps the new difficulty, No puts the drop-down back.
#include "game/menus/panels/PanelBase.h"

namespace engine {
class Dropdown;
}
class SelectModeController;
class TouramentController;

class PopupWarningChangeDifficult : public PanelBase {
public:
    engine::Dropdown* dropDownDifficult = nullptr;
    TouramentController* touramentController = nullptr;
    SelectModeController* selectmode = nullptr;

    void OpenPanel(int typePopup) override;
    void ClickYes();
    void ClickNo();
};
