#pragma once
// Offered when a price is out of reach: coins (320) or gems (5) for a
// rewarded advertisement, paid by the advertisement service, or the shop's
// tab of the missing currency (1 coins, 2 gems).
#include "game/core/UnlockType.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class LocalizedText;
class Text;
}  // namespace engine

class PopupNotEnoughMoney : public PanelBase {
public:
    engine::LocalizedText* txtNotif = nullptr;
    engine::Text* txtWatchAdsBonus = nullptr;
    UnlockType unlockType = UnlockType::UnlockCoin;

    void SetText(int unlockType);
    void ShowAdGetResource();
    void Button_Shop();
    // The shop tab for the missing currency: 1 coins, 2 gems, 0 none.
    int ShopTab() const;
};
