/*
 * Passes the mission store's claimable flags to the notification dots and opens the reward popup
 * for a row. Each check has the store load its list, reads the flag and hands it to ShowDots,
 * which sets the tab's dot and the home screen's dot together so that they agree.
 */
#include "game/menus/missions/AchievementManager.h"

#include "engine/core/GameObject.h"
#include "game/core/DataMissionController.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/missions/MissionElement.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/popups/PopupReward.h"

void AchievementManager::ShowDots(bool quest, bool hasNotif) {
    engine::GameObject* tab = quest ? notif_Quest : notif_Achievement;
    engine::GameObject* main = quest ? notif_Quest_Main : notif_Achievement_Main;
    if (tab) tab->SetActive(hasNotif);
    if (main) main->SetActive(hasNotif);
}

void AchievementManager::Check_Notification_Quest() {
    auto* store = DataMissionController::THIS.Get();
    if (!store) return;
    store->LoadData_Quest();
    // Read only after the load, since loading may reset the quests and so change what can be
    // claimed.
    ShowDots(true, store->hasNotif_Quest);
}

void AchievementManager::Check_Notification_Achievement() {
    auto* store = DataMissionController::THIS.Get();
    if (!store) return;
    store->LoadData_Achievement();
    ShowDots(false, store->hasNotif_Achievement);
}

void AchievementManager::Check_Notification_All() {
    Check_Notification_Quest();
    Check_Notification_Achievement();
}

void AchievementManager::OpenPopupReward(const MissionElement& row) {
    if (!popupReward) return;
    // The popup gets its mission before it opens, so it does not appear with the previous one.
    popupReward->SetData(row._data);
    popupReward->OpenPanel(ClassStack::kPopup);
}

void AchievementManager::Sound_Button_Click() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}
