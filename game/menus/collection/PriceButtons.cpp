/*
 * Picks the unlock button a fighter shows, writes its price or progress and answers a press on it.
 * The entry's unlockType decides the path throughout. OfferUnlock only opens a popup and charges
 * nothing, while CountUnlockAd is the one method here that changes an entry and saves the
 * collection.
 */
#include "game/menus/collection/PriceButtons.h"

#include <string>

#include "engine/storage/Json.h"
#include "engine/ui/LocalizedText.h"
#include "game/core/DataCharacter.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/popups/PopupConfirm.h"
#include "game/menus/popups/PopupNotEnoughMoney.h"
#include "game/menus/popups/PopupUnlockCharacter.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "engine/core/Trace.h"

size_t PriceButtons::IndexOf(UnlockType type) {
    const auto i = static_cast<size_t>(type);
    // Button 0 is the owned one. A type value of 9 or more has no button in the table and falls
    // back to 0, which keeps the index in range for Load.
    return IsOwnedUnlockType(type) || i >= kTypes ? 0 : i;
}

void PriceButtons::Load(const ElementDataCharacter& entry, const char* ownedTerm) const {
    const size_t shown = IndexOf(entry.unlockType);
    for (size_t i = 0; i < kTypes; ++i) {
        if (i == shown) buttonPrice[i].SetActive_Object();
        else buttonPrice[i].Disable_Object();
    }
    engine::LocalizedText* text = buttonPrice[shown].txtPrice;
    if (!text) return;
    // Whatever fell back to button 0 is treated as None, so it gets the owned term and not the
    // text of its own type.
    switch (shown == 0 ? UnlockType::None : entry.unlockType) {
        case UnlockType::None:
            if (ownedTerm && *ownedTerm) text->SetTerm(ownedTerm);
            break;
        case UnlockType::UnlockCoin:
        case UnlockType::UnlockGems:
            text->SetParameter("VALUE", engine::FloatText(entry.valueUnlock));
            text->SetTerm("VALUE");
            break;
        case UnlockType::UnlockAds:
            text->SetParameter("NUMBERWATCHED", engine::FloatText(entry.numberWatchedAds));
            text->SetParameter("MAXUNLOCK", engine::FloatText(entry.valueUnlock));
            text->SetTerm("WATCHEDVIDEOUNLOCK");
            break;
        case UnlockType::UnlockBySpin:
            // With a valueUnlock of 0 there is no progress to show, so a plain term is used;
            // otherwise the text carries the spins used so far.
            if (entry.valueUnlock == 0) {
                text->SetTerm("SPINTOUNLOCK");
            } else {
                text->SetParameter("SPINROLL", engine::FloatText(entry.numberUsedSpin));
                text->SetTerm("SPINTOGET");
            }
            break;
        case UnlockType::UnlockByDailyReward: text->SetTerm("DAILYREWARD"); break;
        case UnlockType::Gift: text->SetTerm("GIFT"); break;
        default: break;  // coming soon keeps the layout's text
    }
}

// The balance may equal the price: 500 golds cover a price of 500. Types without a currency, and a
// missing game state, count as not payable.
bool PriceButtons::CanPay(const ElementDataCharacter& entry) {
    auto* state = ObjectPooling::THIS.Get();
    if (!state) return false;
    if (entry.unlockType == UnlockType::UnlockCoin) return state->UserEmpty.golds >= entry.valueUnlock;
    if (entry.unlockType == UnlockType::UnlockGems) return state->UserEmpty.gems >= entry.valueUnlock;
    return false;
}

bool PriceButtons::OfferUnlock(const ElementDataCharacter& entry, PopupConfirm* confirm, PopupNotEnoughMoney* notEnough) {
    auto* state = ObjectPooling::THIS.Get();
    const CharacterPrivateData* data = state ? state->dataCharacter.GetPrivateData(entry.Id()) : nullptr;
    const std::string name = data ? data->strName : std::to_string(entry.Id());
    const int type = static_cast<int>(entry.unlockType);
    switch (entry.unlockType) {
        case UnlockType::UnlockCoin:
        case UnlockType::UnlockGems:
            if (!CanPay(entry)) {
                if (notEnough) {
                    notEnough->SetText(type);
                    notEnough->OpenPanel(ClassStack::kPopup);
                }
                // The press counts as handled even without a popup to show, so the caller does not
                // go on to its other unlock types.
                return true;
            }
            // A price within reach shares the confirmation with the notices below; nothing is
            // deducted yet.
            [[fallthrough]];
        case UnlockType::UnlockByDailyReward:
        case UnlockType::CommingSoon:
            if (confirm) {
                confirm->SetText(type, entry.valueUnlock, name);
                confirm->OpenPanel(ClassStack::kPopup);
            }
            return true;
        default: return false;
    }
}

bool PriceButtons::CountUnlockAd(int id, PopupUnlockCharacter* reveal) {
    auto* state = ObjectPooling::THIS.Get();
    ElementDataCharacter* entry = state ? state->FindCollectionEntry(id) : nullptr;
    // A reward for an unknown fighter, or one no longer locked behind advertisements, leaves the
    // count and the saved data untouched.
    if (!entry || entry->unlockType != UnlockType::UnlockAds) return false;
    entry->numberWatchedAds += 1;
    ENGINE_TRACE("unlock_ad_counted", {"id", id}, {"watched", entry->numberWatchedAds});
    // With a valueUnlock of 3, the first two advertisements give false and the third gives true.
    // The result is kept in a local because the entry cannot be read after the save.
    const bool unlocked = entry->numberWatchedAds >= entry->valueUnlock;
    if (unlocked) {
        // The step back must come before the reveal opens, or it would close the reveal as the new
        // top of the stack.
        if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
        entry->unlockType = UnlockType::None;
        if (reveal) {
            reveal->SetData(id);
            reveal->OpenPanel(ClassStack::kFullPanel);
        }
    }
    state->SaveCollectionData();  // sorts the collection: `entry` is not used after it
    return unlocked;
}
