/*
 * Remembers which currency is missing and lets that choice drive the message, the advertisement
 * and the shop tab. SetText therefore comes before the buttons are used; until then coins are
 * assumed.
 */
#include "game/menus/popups/PopupNotEnoughMoney.h"

#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/shop/ShopUIController.h"

void PopupNotEnoughMoney::SetText(int type) {
    unlockType = static_cast<UnlockType>(type);
    // Types other than gems get the coin wording and the coin advertisement, while ShopTab still
    // gives 0 for those that are neither.
    const bool gems = unlockType == UnlockType::UnlockGems;
    if (txtNotif) txtNotif->SetTerm(gems ? "NOTENOUGHGEM" : "NOTENOUGHCOIN");
    if (txtWatchAdsBonus) txtWatchAdsBonus->SetText(gems ? "5 <sprite=1>" : "320 <sprite=0>");
}

void PopupNotEnoughMoney::ShowAdGetResource() {
    auto* ads = ObjectPooling::GoogleMobileAdsController.Get();
    if (!ads) return;
    ads->ShowRewardedAd(unlockType == UnlockType::UnlockGems ? TypeAds::WatchVideoGetGems : TypeAds::WatchVideoGetGolds);
}

int PopupNotEnoughMoney::ShopTab() const {
    if (unlockType == UnlockType::UnlockCoin) return 1;
    if (unlockType == UnlockType::UnlockGems) return 2;
    return 0;
}

void PopupNotEnoughMoney::Button_Shop() {
    auto* shop = ShopUIController::THIS.Get();
    if (ShopTab() == 0 || !shop) return;
    // Over the open shop the offer only gives way to the tab.
    if (shop->IsShown() && IsShown())
        if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
    shop->OpenTabInShop(ShopTab());
}
