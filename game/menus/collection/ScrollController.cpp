/*
 * Runs the collection screen: the grid of fighters, the details of the selected one and the ways
 * to unlock it. indexPlayerCheck holds the selection, and its entry is looked up from it when
 * needed. Start sets the grid's rules and registers for ad rewards and list changes before the
 * first Reload, and OnDestroy takes the registrations back. A press on the price button goes
 * through PriceButtons::OfferUnlock to a popup, and Button_Confirm then takes the payment.
 */
#include "game/menus/collection/ScrollController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Json.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/core/DataCharacter.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/grid/FighterCell.h"
#include "game/menus/grid/FighterGrid.h"
#include "game/menus/grid/FighterLists.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/popups/PopupConfirm.h"
#include "game/menus/popups/PopupNotEnoughMoney.h"
#include "game/menus/popups/PopupUnlockCharacter.h"
#include "game/menus/wallet/CoinGemController.h"

namespace UICanvas::Collections {

// Looked up by id on each call and not kept as a pointer: saving sorts the collection, after which
// an old pointer could refer to another fighter. Null without a game state or a matching entry.
ElementDataCharacter* ScrollController::cacheElement() const {
    auto* state = ObjectPooling::THIS.Get();
    return state ? state->FindCollectionEntry(indexPlayerCheck) : nullptr;
}

void ScrollController::Start() {
    THIS = this;
    if (grid) {
        grid->numberOfCellsPerRow = numberOfCellsPerRow;
        grid->rowHeight = kRowHeight;
        // A cell's mark is taken from the stored selection here, while the `selected` rule below
        // compares with the id it is handed.
        grid->rules.show = [this](FighterCell& cell) {
            FighterGrid::ShowLockAndBadge(cell);
            FighterCell::SetShown(cell.objPlayerChoose, cell.indexData == indexPlayerCheck);
        };
        grid->rules.selected = [](FighterCell& cell, int id) { FighterCell::SetShown(cell.objPlayerChoose, cell.indexData == id); };
        grid->rules.press = [this](FighterCell& cell) {
            // A second press on the selected fighter stops here, before the click sound and the
            // reload of its details.
            if (cell.indexData == indexPlayerCheck) return;
            indexPlayerCheck = cell.indexData;
            OnButtonClick(cell.indexData, true);
        };
        // Rows are counted over the whole collection, the random entry included.
        grid->rules.count = [] {
            auto* state = ObjectPooling::THIS.Get();
            return state ? static_cast<int>(state->listElementDataCharacter.size()) : 0;
        };
    }
    // The two callbacks hold only a weak reference, so a reward or list change that arrives after
    // the screen is gone does nothing.
    engine::Weak<ScrollController> self(this);
    GoogleMobileAdsController::AddHandler(TypeAds::WatchAdsUnlock, GoogleMobileAdsController::HandlerRole::Reward, this,
                                          [self] {
                                              if (auto* s = self.Get()) s->WatchAdsUnlock();
                                          });
    FighterLists::Add(this, [self] {
        if (auto* s = self.Get()) s->Reload_Data();
    });
    Reload();
    OnButtonClick(1, false);
}

void ScrollController::OnDestroy() {
    // Another screen may have put itself into THIS in its own Start; the check keeps this one from
    // clearing that newer pointer.
    if (THIS == this) THIS = nullptr;
    GoogleMobileAdsController::RemoveHandlersOf(this);
    FighterLists::Remove(this);
}

void ScrollController::Reload() {
    auto* state = ObjectPooling::THIS.Get();
    if (!state) return;
    // Both numbers of the counter come from this list, so 12 owned out of 40 listed ids show as 12
    // and 40. They are read before the list is moved into the grid, which leaves it unusable here.
    std::vector<int> ids = FighterGrid::CollectionIds(false);
    ownedCount_ = 0;
    for (int id : ids) ownedCount_ += state->IsOwned(id) ? 1 : 0;
    if (txtNumUnlock) {
        txtNumUnlock->SetParameter("HEROUNLOCKED", std::to_string(ownedCount_));
        txtNumUnlock->SetParameter("MAXHERO", std::to_string(ids.size()));
        txtNumUnlock->SetTerm("COUNT_HERO_UNLOCK");
    }
    if (grid) grid->Reload(std::move(ids));
}

// The callback given to FighterLists: it rebuilds the grid and its counter, then shows the current
// selection again without the click sound.
void ScrollController::Reload_Data() {
    Reload();
    OnButtonClick(indexPlayerCheck, false);
}

void ScrollController::Sound_Button_Click() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}

// Shows the details of fighter `id`. The button part works from indexPlayerCheck and not from
// `id`, which is why the grid's press rule stores the selection before calling this.
void ScrollController::OnButtonClick(int id, bool checkSound) {
    if (checkSound) Sound_Button_Click();
    if (grid) grid->Announce(id);
    auto* state = ObjectPooling::THIS.Get();
    if (!state) return;
    ElementDataCharacter* entry = state->FindCollectionEntry(id);
    newCharacterPrivateData = state->dataCharacter.GetPrivateData(id);
    // Without private data the texts and the skeleton keep what the previous fighter left in them;
    // the button is still updated if there is an entry.
    if (const CharacterPrivateData* d = newCharacterPrivateData) {
        auto stat = [](engine::LocalizedText* text, const char* param, const std::string& value, const char* term) {
            if (!text) return;
            text->SetParameter(param, value);
            text->SetTerm(term);
        };
        stat(txtNameCharacter, "VALUE", d->strName, "VALUE");
        stat(txtHP, "HPVALUE", engine::FloatText(d->maxHp), "HP");
        stat(txtPower, "MPVALUE", engine::FloatText(d->maxPower), "MP");
        stat(txtATK, "ATKVALUE", engine::FloatText(d->atk), "ATK");
        stat(txtCrit, "CRITVALUE", engine::FloatText(d->crit) + "%", "CRIT");
        if (skeletonPlayer) state->LoadSkeletonIdle(&skeletonPlayer->skeleton(), d->assetReferenceIdle);
    }
    if (entry) Load_Button();
}

void ScrollController::Load_Button() {
    const ElementDataCharacter* entry = cacheElement();
    if (!entry) return;
    // Keeps the type of the button now shown, alongside the button itself.
    unlockTypeButton = entry->unlockType;
    prices.Load(*entry, "UNLOCKED");
}

void ScrollController::ButtonPrice() {
    const ElementDataCharacter* entry = cacheElement();
    if (!entry) return;
    // True means the press was dealt with, even if only by the not-enough-money offer. Of the
    // types left over, only spin and gift lead somewhere from here; advertisements start in
    // ClickWatchAdsOpen.
    if (PriceButtons::OfferUnlock(*entry, m_PopupConfirm, m_PopupNotEnoughMoney)) return;
    auto* menu = MainMenuCanvas::Current();
    if (entry->unlockType == UnlockType::UnlockBySpin && menu) menu->OpenSpinPanel();
    else if (entry->unlockType == UnlockType::Gift) OpenPanelGift();
}

// Only starts the advertisement. The reward comes back through the handler that Start added under
// the same type, and ends in WatchAdsUnlock.
void ScrollController::ClickWatchAdsOpen() {
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(TypeAds::WatchAdsUnlock);
}

void ScrollController::OpenPanelGift() {
    if (panelGift) panelGift->OpenPanel(ClassStack::kPopup);
}

void ScrollController::WatchAdsUnlock() {
    // Counted only while this screen is fully shown.
    if (!panel || !panel->cgThis || panel->cgThis->alpha() != 1) return;
    // False also covers an advertisement that was counted without unlocking, so the button is
    // written again to show the progress, such as 2 of 3 after 1 of 3. After an unlock the reveal
    // takes over.
    if (!PriceButtons::CountUnlockAd(indexPlayerCheck, m_PopupUnlockCharacter)) Load_Button();
}

// Pays for the selected fighter once the purchase is confirmed. The order matters: type, balance
// and wallet are checked before anything is deducted, and the unlock comes last.
void ScrollController::Button_Confirm() {
    auto* state = ObjectPooling::THIS.Get();
    ElementDataCharacter* entry = cacheElement();
    auto* menu = MainMenuCanvas::Current();
    if (!state || !entry) return;
    const int id = entry->Id();
    if (auto* analytics = ObjectPooling::FirebaseLogEvent.Get())
        analytics->LogEventWithString(FirebaseLogEvent::CharacterUnlockedEvent(entry->name));
    const UnlockType type = entry->unlockType;
    const bool price = type == UnlockType::UnlockCoin || type == UnlockType::UnlockGems;
    // Other screens open this confirmation too: an owned fighter or any other
    // type only closes it (when it is open), and a price is checked against
    // the balance again.
    if (!price) {
        if (menu && m_PopupConfirm && m_PopupConfirm->IsShown()) menu->BackClick();
        return;
    }
    if (!PriceButtons::CanPay(*entry)) {
        if (m_PopupNotEnoughMoney) {
            m_PopupNotEnoughMoney->SetText(static_cast<int>(type));
            m_PopupNotEnoughMoney->OpenPanel(ClassStack::kPopup);
        }
        return;
    }
    auto* wallet = CoinGemController::THIS.Get();
    // Without a wallet the price cannot be taken, so the fighter stays locked.
    if (!wallet) return;
    // The wallet takes a signed change, so a price of 500 is passed as -500. Any type but gems is
    // coins here, since the others returned above.
    if (type == UnlockType::UnlockGems) wallet->Change_Gem(-entry->valueUnlock);
    else wallet->Change_Coin(-entry->valueUnlock);
    ENGINE_TRACE("fighter_bought", {"id", id}, {"type", static_cast<int>(type)}, {"price", entry->valueUnlock});
    // With a reveal popup this method only hands over the id and leaves the entry's unlockType
    // alone; without one it unlocks the fighter and saves the collection itself.
    if (m_PopupUnlockCharacter) {
        m_PopupUnlockCharacter->OpenPanel(ClassStack::kFullPanel);
        m_PopupUnlockCharacter->SetData(id);
    } else {
        entry->unlockType = UnlockType::None;
        state->SaveCollectionData();
    }
}

}  // namespace UICanvas::Collections
