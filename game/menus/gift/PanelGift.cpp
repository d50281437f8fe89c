/*
 * Offers one gift in exchange for a rewarded advertisement, as chosen by the remote configuration.
 * Start registers the claim handlers and begins waiting; the first WaitTime picks the type, the
 * second compares it with what was claimed or owned and shows it. ClickWatchAds requests the
 * advertisement, whose reward handler calls the matching claim method. The gift button's
 * interactable state doubles as the mark that a gift is on offer, so EnableGift and DisableGift
 * control payment as well as looks.
 */
#include "game/menus/gift/PanelGift.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/DataCharacter.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/MyFireBaseRemoteConfig.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/popups/PopupUnlockCharacter.h"
#include "game/menus/wallet/CoinGemController.h"

namespace {
constexpr float kPoll = 1.0f;
constexpr float kCheckDelay = 0.2f;

void Shown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void PanelGift::Start() {
    THIS = this;
    // Read before the check starts, because WaitTime compares these last claimed values with the
    // configured ones. A key that is absent reads as 0.
    valueCharacter = engine::Prefs::GetInt(kCharacterKey, 0);
    valueGolds = engine::Prefs::GetInt(kGoldKey, 0);
    valueGems = engine::Prefs::GetInt(kGemKey, 0);
    using Role = GoogleMobileAdsController::HandlerRole;
    // The handlers hold a weak reference, so a reward arriving after this panel is gone does
    // nothing.
    engine::Weak<PanelGift> self(this);
    // Pairs each placement with its claim method, so one loop registers the three handlers.
    const std::pair<TypeAds, void (PanelGift::*)()> claims[] = {{TypeAds::AdsGiftCharacter, &PanelGift::RewardGift},
                                                               {TypeAds::AdsGiftGold, &PanelGift::RewardAdsGolds},
                                                               {TypeAds::AdsGiftGems, &PanelGift::RewardAdsGems}};
    for (auto [type, claim] : claims)
        GoogleMobileAdsController::AddHandler(type, Role::Reward, this, [self, claim] {
            if (auto* gift = self.Get()) (gift->*claim)();
        });
    // Starts from "no gift"; the check that follows enables one only if it finds something to
    // offer.
    DisableGift();
    check_ = StartCoroutine(WaitTime());
}

void PanelGift::OnDestroy() {
    // Cleared only if it still points here, so a newer instance that has taken THIS keeps it.
    if (THIS == this) THIS = nullptr;
    GoogleMobileAdsController::RemoveHandlersOf(this);
}

engine::Routine PanelGift::WaitTime() {
    // Without a connection the check ends for good instead of polling, and the panel stays on "no
    // gift" unless CheckAdsGift is called.
    if (!ObjectPooling::HasInternet()) co_return;
    for (;;) {
        auto* state = ObjectPooling::THIS.Get();
        // Looks once a second until the configuration has arrived; the values read below mean
        // nothing before that.
        if (state && state->isLoadedFirebaseRemote) break;
        co_await engine::WaitSeconds(kPoll);
    }
    auto* remote = ObjectPooling::FirebaseRemote.Get();
    if (!remote) co_return;
    // A value other than 0, 1 or 2 leaves the panel without a gift.
    switch (remote->typeGiftDefault) {
        case 0: CheckAdsGift(TypeAds::AdsGiftCharacter); break;
        case 1: CheckAdsGift(TypeAds::AdsGiftGold); break;
        case 2: CheckAdsGift(TypeAds::AdsGiftGems); break;
        default: break;
    }
}

void PanelGift::CheckAdsGift(TypeAds type) {
    // check_ keeps the latest check, so a new request replaces one still waiting out its delay.
    StopCoroutine(check_);
    check_ = StartCoroutine(WaitTime(type));
}

engine::Routine PanelGift::WaitTime(TypeAds type) {
    co_await engine::WaitSeconds(kCheckDelay);
    typeAdsGift = type;
    auto* remote = ObjectPooling::FirebaseRemote.Get();
    auto* state = ObjectPooling::THIS.Get();
    if (!remote || !state) co_return;
    if (type == TypeAds::AdsGiftGems || type == TypeAds::AdsGiftGold) {
        const bool gems = type == TypeAds::AdsGiftGems;
        const int amount = gems ? remote->valueGems : remote->valueGolds;
        // A claim is remembered by its amount: after claiming 500, a configured 500 offers
        // nothing, while a change to 800 offers again. With nothing claimed the stored value is 0,
        // so a configured 0 is never offered.
        if ((gems ? valueGems : valueGolds) == amount) co_return;  // claimed already
        EnableGift(type);
        Shown(objPanelCharacterGift, false);
        Shown(objPanelGoldGem, true);
        if (imgGoldGem) imgGoldGem->SetSprite(gems ? sprGem : sprGold);
        if (txtGoldGemValue) txtGoldGemValue->SetText(std::to_string(amount));
    } else if (type == TypeAds::AdsGiftCharacter) {
        // With no stored id valueCharacter is 0, so fighter 0 is not offered in that case.
        if (valueCharacter == remote->idCharacter) co_return;
        const CharacterPrivateData* data = state->dataCharacter.GetPrivateData(remote->idCharacter);
        const ElementDataCharacter* entry = state->FindCollectionEntry(remote->idCharacter);
        // An id unknown to the fighter data or the collection cannot be shown, and an owned
        // fighter would be no gift.
        if (!data || !entry || entry->IsOwned()) co_return;
        EnableGift(type);
        Shown(objPanelCharacterGift, true);
        Shown(objPanelGoldGem, false);
        if (txtname) txtname->SetText(data->strName);
        if (txtHp) txtHp->SetText("HP: " + engine::FloatText(data->maxHp));
        if (txtMp) txtMp->SetText("MP: " + engine::FloatText(data->maxPower));
        if (txtAtk) txtAtk->SetText("ATK: " + engine::FloatText(data->atk));
        if (txtCrit) txtCrit->SetText("CRIT: " + engine::FloatText(data->crit) + "%");
        if (skeletonCharacter) state->LoadSkeletonIdle(&skeletonCharacter->skeleton(), data->assetReferenceIdle);
    }
}

void PanelGift::ShowNoGift(bool none) { Shown(objNoGift, none); }

// Making the button interactable is what lets ClickWatchAds and the claim methods proceed; the
// remaining calls only update the display.
void PanelGift::EnableGift(TypeAds type) {
    typeAdsGift = type;
    if (btnGift) btnGift->SetInteractable(true);
    Shown(objNotificationGift, true);
    ShowNoGift(false);
    if (auto* menu = MainMenuCanvas::Current()) Shown(menu->objNotifiGift, true);
    ENGINE_TRACE("gift_offered", {"placement", static_cast<int>(type)});
}

// Also closes the claim: with the button off, a reward handler that runs again returns without
// paying.
void PanelGift::DisableGift() {
    if (btnGift) btnGift->SetInteractable(false);
    Shown(objNotificationGift, false);
    Shown(objPanelCharacterGift, false);
    Shown(objPanelGoldGem, false);
    ShowNoGift(true);
}

void PanelGift::ClickWatchAds() {
    if (!btnGift || !btnGift->interactable()) return;
    // Nothing is paid here; payment waits for the reward handler registered in Start for this
    // type.
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(typeAdsGift);
}

// Every claim hides the main menu's gift dot.
void PanelGift::ClaimDone() {
    DisableGift();
    if (auto* menu = MainMenuCanvas::Current()) Shown(menu->objNotifiGift, false);
}

void PanelGift::RewardGift() {
    auto* remote = ObjectPooling::FirebaseRemote.Get();
    // Paid once: only while that gift is on offer.
    if (typeAdsGift != TypeAds::AdsGiftCharacter || !btnGift || !btnGift->interactable() || !remote) return;
    // Done before the reveal opens, so a repeated reward call already finds the offer closed.
    ClaimDone();
    if (auto* analytics = ObjectPooling::FirebaseLogEvent.Get()) analytics->LogEventWithString("WatchAdsGetGift");
    if (auto* menu = MainMenuCanvas::Current(); menu && menu->btnGift) menu->btnGift->SetInteractable(false);
    ENGINE_TRACE("gift_claimed", {"placement", static_cast<int>(typeAdsGift)}, {"value", remote->idCharacter});
    if (panelUnlockCharacter) {
        // The reveal receives the configured fighter; ownership, tested in WaitTime, is what keeps
        // the same fighter from being offered again.
        panelUnlockCharacter->SetData(remote->idCharacter);
        panelUnlockCharacter->OpenPanel(ClassStack::kFullPanel);
    }
}

void PanelGift::RewardAdsGolds() { PayAmount(false); }
void PanelGift::RewardAdsGems() { PayAmount(true); }

// Shared by coins and gems; the type must match the current offer, so a late reward for the other
// currency is ignored.
void PanelGift::PayAmount(bool gems) {
    auto* remote = ObjectPooling::FirebaseRemote.Get();
    const TypeAds type = gems ? TypeAds::AdsGiftGems : TypeAds::AdsGiftGold;
    if (typeAdsGift != type || !btnGift || !btnGift->interactable() || !remote) return;
    ClaimDone();
    // A reference to the member, so the assignment below also updates what WaitTime compares
    // within this run.
    int& claimed = gems ? valueGems : valueGolds;
    claimed = gems ? remote->valueGems : remote->valueGolds;
    if (auto* wallet = CoinGemController::THIS.Get()) {
        if (gems) wallet->Effect_Gem(static_cast<float>(claimed), true);
        else wallet->Effect_Coin(static_cast<float>(claimed), true);
    }
    // Stores the amount as the last one claimed, so the same offer stays closed after a restart.
    engine::Prefs::SetInt(gems ? kGemKey : kGoldKey, claimed);
    engine::Prefs::Save();
    ENGINE_TRACE("gift_claimed", {"placement", static_cast<int>(type)}, {"value", claimed});
    // The reward may arrive while this panel is not shown; going back then would act on another
    // screen.
    if (auto* menu = MainMenuCanvas::Current(); menu && IsShown()) menu->BackClick();
}
