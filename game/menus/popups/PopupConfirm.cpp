/*
 * Fills the popup's localized message and button label from an unlock type, so SetText has to run
 * again for each fighter offered.
 */
#include "game/menus/popups/PopupConfirm.h"

#include "engine/storage/Json.h"
#include "engine/ui/LocalizedText.h"
#include "game/core/UnlockType.h"

void PopupConfirm::SetText(int unlockType, float valueUnlock, const std::string& nameCharacter) {
    // Set on each call because an earlier daily-reward fighter may have left the label at OK.
    if (txtButton_Confirm) txtButton_Confirm->SetTerm("CONFIRM");
    if (txtInfor) {
        txtInfor->SetParameter("UNLOCKVALUE", engine::FloatText(valueUnlock));
        txtInfor->SetParameter("NAME", nameCharacter);
    }
    const char* info = nullptr;
    switch (static_cast<UnlockType>(unlockType)) {
        case UnlockType::UnlockByDailyReward:
            info = "UNLOCKTYPEDAILY";
            if (txtButton_Confirm) txtButton_Confirm->SetTerm("OK");
            break;
        case UnlockType::UnlockGems: info = "CONFIRMUNLOCKGEM"; break;
        case UnlockType::UnlockCoin: info = "CONFIRMUNLOCKCOIN"; break;
        // Other unlock types keep the message term from the previous call.
        default: break;
    }
    if (info && txtInfor) txtInfor->SetTerm(info);
}
