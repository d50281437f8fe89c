#pragma once
// The unlock buttons of a selected fighter, shared by the collection screen
// and the fighter chooser: one button per unlock type, only the fighter's
// own shown, with its price or progress; and the common part of a press
// (a coin or gem price, the daily-reward and coming-soon notices).
#include <array>
#include <cstddef>

#include "game/core/UnlockType.h"
#include "game/menus/collection/ButtonPrice.h"

struct ElementDataCharacter;
class PopupConfirm;
class PopupNotEnoughMoney;
class PopupUnlockCharacter;

class PriceButtons {
public:
    static constexpr std::size_t kTypes = 9;
    std::array<ButtonPrice, kTypes> buttonPrice{};

    // The button index of a type (the paid type 4 counts as owned).
    static std::size_t IndexOf(UnlockType type);
    // Shows the entry's button and writes its text; `ownedTerm` is the owned
    // button's term (empty: its text is left as it is).
    void Load(const ElementDataCharacter& entry, const char* ownedTerm) const;
    // A coin or gem price opens the confirmation when the balance covers it and
    // the not-enough-money offer otherwise; the daily-reward and coming-soon
    // notices open the confirmation. False for the other types (nothing done).
    static bool OfferUnlock(const ElementDataCharacter& entry, PopupConfirm* confirm, PopupNotEnoughMoney* notEnough);
    // The wallet holds at least the entry's price in its currency.
    static bool CanPay(const ElementDataCharacter& entry);
    // One unlock advertisement counted for fighter `id` (only while it is locked
    // behind advertisements); the last one closes the top of the menu stack,
    // unlocks it and opens the reveal. The collection is saved either way. True
    // when the fighter was unlocked, false when it still needs more (or did not count).
    static bool CountUnlockAd(int id, PopupUnlockCharacter* reveal);
};
