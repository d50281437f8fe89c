#pragma once
// The shop: four tabs of offer cards (advertisement packs, coins, gems, the
// day's free offers). The free coin and gem offers come back at the end of
// each day (a real-time countdown to 23:59:59 of the day of the last free-tab
// load); the advertisement chain (ADS_FREE_0..2), the free daily deal and the
// gems-for-coins deal are renewed on the first free-tab load of a new
// calendar day. Every reward is shown and paid by the shared reward popup in
// shop mode, which pays a reward still pending on any dismissal.
//
// Stamps are written in the one fixed form; an unreadable "ShopFree_DayLast"
// starts a new day, and a countdown target that is not in the future moves to
// the next day's 23:59:59.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/DataShop.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Toggle;
}  // namespace engine
class DateTime;
class PackElementEmpty;
class PopupNotEnoughMoney;
class PopupReward;

class ShopUIController : public PanelBase {
public:
    static inline engine::Weak<ShopUIController> THIS;
    static constexpr int kTabs = 4;
    static constexpr int kSlots = 4;
    static constexpr const char* kDayLastKey = "ShopFree_DayLast";
    static constexpr const char* kTargetKey = "reactivate_start_Shop_Free";
    static constexpr const char* kFreeCoinKey = "FreeCoin";
    static constexpr const char* kFreeGemKey = "Free_Gem";

    std::array<engine::Toggle*, kTabs> toggleShops{};
    std::array<engine::CanvasGroup*, kTabs> cgShops{};
    int currentCgShopOpen = 0;
    std::vector<PackElementEmpty*> listPacks, listPacks_Coin, listPacks_Gem, listPacks_Free;
    PackElementEmpty* packFreeCoin = nullptr;
    PackElementEmpty* packFreeGem = nullptr;
    std::array<engine::GameObject*, kSlots> listNotifs{};
    engine::GameObject* notification_main_shop = nullptr;
    std::array<engine::GameObject*, kSlots> notification_menu_right{};
    engine::Text* txtTimeCountDown = nullptr;
    PopupReward* popupReward = nullptr;
    PopupNotEnoughMoney* popupNotEnoughMoney = nullptr;
    double timeLeft2 = 0;

    // Builds one card (the home layout's "shopCard"); the pages' card holders by tab.
    std::function<engine::GameObject*()> cardPrefab;
    std::array<engine::GameObject*, kTabs> cardHolders{};

    void OpenTabInShop(int index);
    void ChangeTabShop(int index);
    void Button_Free_Coin();
    void Button_Free_Gem();
    void ShowRewardFreeShop();
    void Watch_ADS_Shop_Success();
    void Btn_Buy_Deal_2(PackElementEmpty& card);
    void LoadData_All();
    void Load_Data_Shop_Free();
    void NewDeal(const DateTime& day);
    void SaveTime_Shop_Free_Daily(const DateTime& day);
    void DealFreeCheck();
    void Notification_Shop();
    static void DisableButton(engine::Button* button);
    static void EnableButton(engine::Button* button);

    // The countdown's target as stored (the moment the free offers come back).
    static DateTime Target();

    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Load_Data_Shop(std::vector<PackElementEmpty*>& cards, const DataShop& data, int tab);
    void TakeFree(PackElementEmpty* card, const char* key, int slot);
    void PressCard(PackElementEmpty& card);
    void ShowCountdown(const std::string& text);
    engine::Routine SetTime_NewDeal();
    static void PlayClick();

    engine::RoutineHandle coroutinDeal;
};
