/*
 * Runs the shop: it builds the offer cards, handles presses on them and renews the free offers as
 * time passes. Stored keys record what was taken, and the cards are redrawn from them. For a
 * rewarded advertisement the chosen offer waits in ObjectPooling::packageEmpty from the press
 * until the reward callback takes it. The dots are drawn from the flags in listHasNotif, so
 * Notification_Shop has to follow a change to them. A single coroutine counts down to the stored
 * target, gives back the free coin and gem offers and starts over.
 */
#include "game/menus/shop/ShopUIController.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/DateTime.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/popups/PopupNotEnoughMoney.h"
#include "game/menus/popups/PopupReward.h"
#include "game/menus/shop/PackElementEmpty.h"
#include "game/menus/wallet/CoinGemController.h"

namespace {
constexpr float kCardSpacing = 360;

// The kinds that PressCard pays for with an advertisement, next to plain ADS. The gem deal is left
// out because it costs coins.
bool IsChainOrDeal(TYPE_PACK t) {
    return t == TYPE_PACK::ADS_FREE_0 || t == TYPE_PACK::ADS_FREE_1 || t == TYPE_PACK::ADS_FREE_2 ||
           t == TYPE_PACK::DAILY_DEAL_0_FREE;
}

// 23:59:59 of the day of `d`.
DateTime EndOfDay(const DateTime& d) { return d.Date().AddSeconds(86399); }
}  // namespace

void ShopUIController::PlayClick() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}

void ShopUIController::OnAwake() { THIS = this; }

// THIS is cleared only while it still points here, so a newer shop that has registered itself
// keeps its place. The advertisement handler goes too, as it was added with this object as its
// owner.
void ShopUIController::OnDestroy() {
    if (THIS == this) THIS = nullptr;
    GoogleMobileAdsController::RemoveHandlersOf(this);
}

void ShopUIController::Start() {
    currentCgShopOpen = 0;
    for (int i = 0; i < kTabs; ++i) {
        engine::Toggle* toggle = toggleShops[static_cast<size_t>(i)];
        if (!toggle) continue;
        toggle->SetIsOnWithoutNotify(i == 0);
        // The callbacks hold weak references, so a toggle or an advertisement that outlives the
        // shop finds nothing to call.
        engine::Weak<ShopUIController> self(this);
        toggle->onValueChanged.AddListener([self, i](bool) {
            if (auto* shop = self.Get()) shop->ChangeTabShop(i);
        });
    }
    for (int i = 0; i < kTabs; ++i) ClassStack::SetShown(cgShops[static_cast<size_t>(i)], i == 0);
    engine::Weak<ShopUIController> self(this);
    GoogleMobileAdsController::AddHandler(TypeAds::FreeShop, GoogleMobileAdsController::HandlerRole::Reward, this, [self] {
        if (auto* shop = self.Get()) shop->Watch_ADS_Shop_Success();
    });
    // Loading the free tab overwrites the stored target with a new day's end. A target that passed
    // while the game was closed must therefore be read by the countdown first, or the free coin
    // and gem offers would stay taken until the new end.
    DealFreeCheck();
    // Cards are loaded here only in the home scene; in another scene Start leaves that to a later
    // call.
    if (auto* scene = gameObject().scene(); scene && scene->name() == LoadingScene::HomeScene) LoadData_All();
}

// The toggles are set without notifying, so the page changes once, through the ChangeTabShop call
// at the end. An index out of range does nothing, not even open the panel.
void ShopUIController::OpenTabInShop(int index) {
    if (index < 0 || index >= kTabs) return;
    if (cgThis && cgThis->alpha() == 0) OpenPanel(ClassStack::kFullPanel);
    for (int i = 0; i < kTabs; ++i)
        if (auto* toggle = toggleShops[static_cast<size_t>(i)]) toggle->SetIsOnWithoutNotify(i == index);
    ChangeTabShop(index);
}

void ShopUIController::ChangeTabShop(int index) {
    // The range test protects the array reads below, and the tab already open is left as it is.
    if (index < 0 || index >= kTabs || index == currentCgShopOpen) return;
    ClassStack::SetShown(cgShops[static_cast<size_t>(currentCgShopOpen)], false);
    ClassStack::SetShown(cgShops[static_cast<size_t>(index)], true);
    currentCgShopOpen = index;
}

// The order matters: the flags are cleared, then loading the pages sets them again (1 and 2 in the
// cards' SetData, 3 in Load_Data_Shop_Free), and the dots are drawn last from the finished flags.
// Clearing them later would wipe what the cards reported.
void ShopUIController::LoadData_All() {
    auto* state = ObjectPooling::THIS.Get();
    if (!state) return;
    for (int i = 0; i < kSlots; ++i) state->listHasNotif[static_cast<size_t>(i)] = false;
    if (notification_main_shop) notification_main_shop->SetActive(false);
    Load_Data_Shop(listPacks, state->dataShop_Packs, 0);
    Load_Data_Shop(listPacks_Coin, state->dataShop_Coins, 1);
    Load_Data_Shop(listPacks_Gem, state->dataShop_Gems, 2);
    Load_Data_Shop_Free();
    Notification_Shop();
}

// Can be called repeatedly: the first loop adds just the cards still lacking, the second refills
// the cards from the offers. Without a holder or a cardPrefab no card is built, and the cards
// already there are still refreshed.
void ShopUIController::Load_Data_Shop(std::vector<PackElementEmpty*>& cards, const DataShop& data, int tab) {
    engine::GameObject* holder = cardHolders[static_cast<size_t>(tab)];
    // Card i shows offer i; the page gets as many cards as its asset has offers.
    while (cards.size() < data.listPacks.size() && holder && cardPrefab) {
        engine::GameObject* go = cardPrefab();
        if (!go) break;
        go->transform().SetParent(&holder->transform(), false);
        const int i = static_cast<int>(cards.size());
        go->SetName("Card" + std::to_string(i));
        // Centres the row on its holder. With 3 offers the first card sits at -360 and the others
        // at 0 and 360; a single offer sits at 0.
        const float first = -kCardSpacing * static_cast<float>(data.listPacks.size() - 1) / 2;
        if (auto* rt = go->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({first + kCardSpacing * static_cast<float>(i), 0});
        auto* card = go->AddComponent<PackElementEmpty>();
        // Has to come before the listeners are added, since btnClaim and btnFree are null until
        // Wire has found them.
        card->Wire();
        engine::Weak<ShopUIController> self(this);
        engine::Weak<PackElementEmpty> weakCard(card);
        if (card->btnClaim)
            card->btnClaim->onClick.AddListener([self, weakCard] {
                // The offer is read from the card at the moment of the press, so refilling a card
                // needs no new listener.
                if (auto* shop = self.Get(); shop && weakCard) shop->PressCard(*weakCard.Get());
            });
        if (card->btnFree)
            card->btnFree->onClick.AddListener([self, weakCard] {
                auto* shop = self.Get();
                auto* c = weakCard.Get();
                if (!shop || !c) return;
                if (c->packageEmpty.m_Type_Pack == TYPE_PACK::FREE_COIN) shop->Button_Free_Coin();
                else if (c->packageEmpty.m_Type_Pack == TYPE_PACK::FREE_GEM) shop->Button_Free_Gem();
            });
        cards.push_back(card);
    }
    for (size_t i = 0; i < cards.size() && i < data.listPacks.size(); ++i) {
        cards[i]->SetData(data.listPacks[i]);
        // These two pointers are how the free buttons and the countdown find their cards; they
        // stay null until such an offer has been loaded.
        if (data.listPacks[i].m_Type_Pack == TYPE_PACK::FREE_COIN) packFreeCoin = cards[i];
        if (data.listPacks[i].m_Type_Pack == TYPE_PACK::FREE_GEM) packFreeGem = cards[i];
    }
}

// Sends a claim press to the right way of paying: coins for the gem deal, an advertisement for the
// chain, the free daily deal and plain ADS. Other kinds do nothing. The offer has to be stored
// before the advertisement is requested, because the reward callback looks for it there.
void ShopUIController::PressCard(PackElementEmpty& card) {
    const TYPE_PACK type = card.packageEmpty.m_Type_Pack;
    if (type == TYPE_PACK::DAILY_DEAL_2_BUY_GEM) {
        Btn_Buy_Deal_2(card);
    } else if (type == TYPE_PACK::ADS || IsChainOrDeal(type)) {
        // The card's offer is the one an advertisement pays for.
        ObjectPooling::packageEmpty = card.packageEmpty;
        ShowRewardFreeShop();
    }
}

// Renews the day's deals before it refills the cards, so SetData reads keys that are already
// reset. It updates flag 3 but does not draw the dots, so callers run Notification_Shop
// afterwards.
void ShopUIController::Load_Data_Shop_Free() {
    auto* state = ObjectPooling::THIS.Get();
    const DateTime now = DateTime::Now();
    if (engine::Prefs::HasKey(kDayLastKey)) {
        // An unreadable stamp counts as never: a new day, and the stamp is written again.
        const DateTime last = DateTime::ParseOrNever(engine::Prefs::GetString(kDayLastKey));
        // A full 24 hours is not needed. From 31 January 23:50 to 1 February 00:10 only 1200
        // seconds pass, which is less than one day, but the month has gone from 1 to 2 and so it
        // counts as a new day.
        const bool newDay = (now - last) / 86400 >= 1 || last.Year() < now.Year() || last.Month() < now.Month() ||
                            last.Day() < now.Day();
        if (newDay) NewDeal(now);
        SaveTime_Shop_Free_Daily(now);
    } else {
        // No countdown target is stored on this path. Target then answers with the current time,
        // the countdown ends at once, and the coroutine stores the first target itself.
        NewDeal(now);
    }
    if (state) {
        Load_Data_Shop(listPacks_Free, state->dataShop_Free, 3);
        bool any = false;
        // Replaces the value NewDeal may have set with what the cards really show: the tab gets
        // its dot when at least one card is open.
        for (PackElementEmpty* card : listPacks_Free) any = any || card->packageEmpty.hasNotif;
        state->listHasNotif[3] = any;
    }
}

// Puts the chain back to its start. ADS_FREE_0 is stored as 0 and not deleted, because a missing
// key means locked and the chain could then never begin. The two later steps are deleted, and so
// are both deal keys, whose mere presence means taken.
void ShopUIController::NewDeal(const DateTime& day) {
    engine::Prefs::SetInt("ADS_FREE_0", 0);
    engine::Prefs::DeleteKey("ADS_FREE_1");
    engine::Prefs::DeleteKey("ADS_FREE_2");
    engine::Prefs::SetString(kDayLastKey, day.ToString());
    if (auto* state = ObjectPooling::THIS.Get()) state->listHasNotif[3] = true;
    Notification_Shop();
    engine::Prefs::DeleteKey("DAILY_DEAL_0_FREE");
    engine::Prefs::DeleteKey("DAILY_DEAL_2_BUY_GEM");
    ENGINE_TRACE("shop_new_deal");
}

void ShopUIController::SaveTime_Shop_Free_Daily(const DateTime& day) {
    // A target already reached (a countdown ending in the day's last second)
    // waits for the next day's end instead of ending again at once.
    DateTime target = EndOfDay(day);
    // At 23:59:59 today's end equals the current time, so the target becomes 23:59:59 tomorrow.
    if (target <= DateTime::Now()) target = EndOfDay(target.AddDays(1));
    engine::Prefs::SetString(kTargetKey, target.ToString());
}

// A missing or unreadable target counts as now, which makes the countdown finish at once and a new
// target be written.
DateTime ShopUIController::Target() {
    if (!engine::Prefs::HasKey(kTargetKey)) return DateTime::Now();
    return DateTime::Parse(engine::Prefs::GetString(kTargetKey)).value_or(DateTime::Now());
}

// Draws the flags without changing them. Flag i lights dot i in the shop and dot i in the right
// menu, and the main dot is lit when at least one flag is set.
void ShopUIController::Notification_Shop() {
    auto* state = ObjectPooling::THIS.Get();
    if (!state) return;
    if (notification_main_shop) notification_main_shop->SetActive(false);
    bool any = false;
    for (int i = 0; i < kSlots; ++i) {
        const bool on = state->listHasNotif[static_cast<size_t>(i)];
        if (auto* dot = listNotifs[static_cast<size_t>(i)]) dot->SetActive(on);
        if (auto* dot = notification_menu_right[static_cast<size_t>(i)]) dot->SetActive(on);
        any = any || on;
    }
    if (notification_main_shop) notification_main_shop->SetActive(any);
}

// Goes further than blocking presses: the object that carries the button's image is switched off
// as well. EnableButton undoes both.
void ShopUIController::DisableButton(engine::Button* button) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->gameObject().SetActive(false);
    button->SetInteractable(false);
}

void ShopUIController::EnableButton(engine::Button* button) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->gameObject().SetActive(true);
    button->SetInteractable(true);
}

void ShopUIController::TakeFree(PackElementEmpty* card, const char* key, int slot) {
    PlayClick();
    auto* state = ObjectPooling::THIS.Get();
    // Taken already (a second press before the button hid): nothing more.
    if (!card || !state || engine::Prefs::HasKey(key)) return;
    ObjectPooling::packageEmpty = card->packageEmpty;
    // Stored before the popup opens, so a further press stops at the check above. The key stays
    // until the countdown ends and deletes it.
    engine::Prefs::SetInt(key, 1);
    if (popupReward) {
        popupReward->SetData(card->packageEmpty);
        popupReward->OpenPanel(ClassStack::kPopup);
    }
    if (card->obj_TimeToFree) card->obj_TimeToFree->SetActive(true);
    DisableButton(card->btnFree);
    // The flag is cleared before the dots are drawn, or the tab would keep its dot for an offer
    // that is gone.
    state->listHasNotif[static_cast<size_t>(slot)] = false;
    Notification_Shop();
    ENGINE_TRACE("shop_free_taken", {"key", key});
}

void ShopUIController::Button_Free_Coin() { TakeFree(packFreeCoin, kFreeCoinKey, 1); }
void ShopUIController::Button_Free_Gem() { TakeFree(packFreeGem, kFreeGemKey, 2); }

void ShopUIController::ShowRewardFreeShop() {
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(TypeAds::FreeShop);
}

void ShopUIController::Watch_ADS_Shop_Success() {
    PlayClick();
    // The offer an advertisement pays for is taken once; without one nothing happens.
    PackageEmpty pack = ObjectPooling::packageEmpty;
    // Emptied before anything is paid, so a second reward callback finds no offer and gives
    // nothing.
    ObjectPooling::packageEmpty = PackageEmpty{};
    // An empty reward list is taken as the sign that no offer is waiting.
    if (pack.listValueRewards.empty()) return;
    const std::string key = TYPE_PACKName(pack.m_Type_Pack);
    switch (pack.m_Type_Pack) {
        case TYPE_PACK::ADS: break;
        case TYPE_PACK::ADS_FREE_0:
            engine::Prefs::SetInt(key, 1);
            // Paying for a step opens the next one by storing 0 for it. After the first
            // advertisement ADS_FREE_0 is 1, ADS_FREE_1 is 0 and ADS_FREE_2 is still missing, that
            // is, locked.
            engine::Prefs::SetInt("ADS_FREE_1", 0);
            break;
        case TYPE_PACK::ADS_FREE_1:
            engine::Prefs::SetInt(key, 1);
            engine::Prefs::SetInt("ADS_FREE_2", 0);
            break;
        case TYPE_PACK::ADS_FREE_2:
        case TYPE_PACK::DAILY_DEAL_0_FREE: engine::Prefs::SetInt(key, 1); break;
        // Other kinds are not paid by an advertisement, so they leave before the reward popup.
        default: return;
    }
    ENGINE_TRACE("shop_ad_paid", {"type", key}, {"pack", pack._idPack});
    if (popupReward) {
        popupReward->SetData(pack);
        popupReward->OpenPanel(ClassStack::kPopup);
    }
    // Plain ADS offers store no key and can be watched again, so their cards need no refresh.
    if (pack.m_Type_Pack != TYPE_PACK::ADS) {
        Load_Data_Shop_Free();
        Notification_Shop();
    }
}

void ShopUIController::Btn_Buy_Deal_2(PackElementEmpty& card) {
    PlayClick();
    const PackageEmpty& pack = card.packageEmpty;
    auto* state = ObjectPooling::THIS.Get();
    if (!state || pack.m_Type_Pack != TYPE_PACK::DAILY_DEAL_2_BUY_GEM || engine::Prefs::HasKey("DAILY_DEAL_2_BUY_GEM"))
        return;
    // The price is in coins, and a balance equal to it is enough: 500 coins buy a deal priced at
    // 500.
    if (state->UserEmpty.golds < pack.price) {
        if (popupNotEnoughMoney) {
            popupNotEnoughMoney->SetText(static_cast<int>(UnlockType::UnlockCoin));
            popupNotEnoughMoney->OpenPanel(ClassStack::kPopup);
        }
        return;
    }
    // pack refers to the offer inside the card, which SetData overwrites on a reload. The copy
    // keeps the price and the rewards fixed for the steps below.
    const PackageEmpty bought = pack;
    // Written before the coins are taken, so a repeated press stops at the key check and is not
    // charged again.
    engine::Prefs::SetInt("DAILY_DEAL_2_BUY_GEM", 1);
    if (auto* wallet = CoinGemController::THIS.Get()) wallet->Change_Coin(-bought.price);
    ENGINE_TRACE("shop_deal_bought", {"price", bought.price});
    if (popupReward) {
        popupReward->SetData(bought);
        popupReward->OpenPanel(ClassStack::kPopup);
    }
    Load_Data_Shop_Free();
    Notification_Shop();
}

// An earlier run is stopped first; two countdowns at once would both renew the offers and both
// write timeLeft2.
void ShopUIController::DealFreeCheck() {
    StopCoroutine(coroutinDeal);
    coroutinDeal = StartCoroutine(SetTime_NewDeal());
}

// The cards get the text only while their offer is taken, since their countdown part is hidden
// otherwise.
void ShopUIController::ShowCountdown(const std::string& text) {
    if (txtTimeCountDown && txtTimeCountDown->text() != text) txtTimeCountDown->SetText(text);
    if (packFreeGem && packFreeGem->txtTimeCountDown && engine::Prefs::HasKey(kFreeGemKey))
        packFreeGem->txtTimeCountDown->SetText(text);
    if (packFreeCoin && packFreeCoin->txtTimeCountDown && engine::Prefs::HasKey(kFreeCoinKey))
        packFreeCoin->txtTimeCountDown->SetText(text);
}

// Each pass marks the taken offers as waiting, counts down to the stored target and then renews.
// If the target has already passed, the inner loop is skipped and the offers come back straight
// away.
engine::Routine ShopUIController::SetTime_NewDeal() {
    // One run per countdown to the day's end; it starts the next itself.
    for (;;) {
        auto* state = ObjectPooling::THIS.Get();
        const DateTime target = Target();
        for (auto [card, key, slot] : {std::tuple{packFreeGem, kFreeGemKey, 2}, std::tuple{packFreeCoin, kFreeCoinKey, 1}}) {
            if (!card) continue;
            const bool taken = engine::Prefs::HasKey(key);
            if (card->obj_TimeToFree) card->obj_TimeToFree->SetActive(taken);
            if (taken) {
                DisableButton(card->btnFree);
                if (state) state->listHasNotif[static_cast<size_t>(slot)] = false;
                Notification_Shop();
            }
        }
        timeLeft2 = static_cast<double>(target - DateTime::Now());
        while (timeLeft2 > 0) {
            co_await engine::WaitRealtime(1);
            // One second less, or what the clock says is left when that is less (after a pause).
            timeLeft2 = std::min(timeLeft2 - 1, static_cast<double>(target - DateTime::Now()));
            // A long pause can push timeLeft2 below zero, and the clamp then shows 00:00:00. As an
            // example of the split, 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 =
            // 5, so the text is 01:02:05.
            const auto left = static_cast<int64_t>(std::max(0.0, timeLeft2));
            char text[24];
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600),
                          static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
            ShowCountdown(text);
        }
        Load_Data_Shop_Free();
        // Fetched again because the shared state may have gone away during the wait.
        state = ObjectPooling::THIS.Get();
        engine::Prefs::DeleteKey(kFreeGemKey);
        engine::Prefs::DeleteKey(kFreeCoinKey);
        // The reload above covers only the free tab, so the free coin and gem cards are brought up
        // to date here, in step with the keys just deleted.
        for (auto [card, slot] : {std::pair{packFreeGem, 2}, std::pair{packFreeCoin, 1}}) {
            if (state) state->listHasNotif[static_cast<size_t>(slot)] = true;
            if (!card) continue;
            EnableButton(card->btnFree);
            if (card->obj_TimeToFree) card->obj_TimeToFree->SetActive(false);
            card->packageEmpty.hasNotif = true;
        }
        // A target that is still not in the future has to be replaced. Otherwise the next pass
        // would skip the inner loop again, and the outer loop would go round without ever reaching
        // co_await.
        if (Target() <= DateTime::Now()) SaveTime_Shop_Free_Daily(DateTime::Now());
        Notification_Shop();
        ENGINE_TRACE("shop_free_renewed");
    }
}
