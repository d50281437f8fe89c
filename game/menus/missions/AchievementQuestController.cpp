/*
 * Drives the two mission tabs from one shared row list. Opening the panel or switching a toggle
 * ends in LoadTab, which loads the store, copies that tab's missions into _data, updates the dots,
 * reloads the tab's list and shows its page. The lists then call back into GetNumberOfCells and
 * GetCellView, which read _data. Start must have bound both lists to this object for those calls
 * to arrive.
 */
#include "game/menus/missions/AchievementQuestController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollListView.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataMissionController.h"
#include "game/menus/missions/AchievementManager.h"
#include "game/menus/missions/MissionElement.h"
#include "game/menus/panels/ClassStack.h"

void AchievementQuestController::PlayClick() {
    if (auto* manager = AchievementManager::THIS.Get()) manager->Sound_Button_Click();
}

void AchievementQuestController::FirstOpenPanel(int idScene) {
    if (idScene != kQuestTab && idScene != kAchievementTab) return;
    const bool quests = idScene == kQuestTab;
    // Set without notifying, so the toggle handlers do not run: the list loads once, below, and no
    // click sound plays.
    if (tgAchievement) tgAchievement->SetIsOnWithoutNotify(!quests);
    if (tgQuest) tgQuest->SetIsOnWithoutNotify(quests);
    if (quests) LoadData_Quest();
    else LoadData_Achievement();
}

void AchievementQuestController::ShowPage(bool quests) {
    ClassStack::SetShown(canvasGroup_Quest, quests);
    ClassStack::SetShown(canvasGroup_Achievement, !quests);
}

void AchievementQuestController::LoadTab(bool quests) {
    auto* store = DataMissionController::THIS.Get();
    if (!store) return;
    if (quests) store->LoadData_Quest();
    else store->LoadData_Achievement();
    // Both lists read this one copy, so it has to be replaced before ReloadData asks for the row
    // count and contents.
    _data = quests ? store->data_Quest : store->data_Achievement;
    if (auto* manager = AchievementManager::THIS.Get())
        manager->ShowDots(quests, quests ? store->hasNotif_Quest : store->hasNotif_Achievement);
    if (auto* list = quests ? scroller_Quest : scroller_Achievement) {
        list->RefreshActiveCellViews();
        list->ReloadData(0);
    }
    // The all-quests mission is not part of _data, so its row is filled directly, with the flag
    // that marks it as such.
    if (quests && missionElement_Quest_All)
        missionElement_Quest_All->SetData(store->missQuestAll, _spriteButton, _spriteReward, true);
    ShowPage(quests);
}

void AchievementQuestController::LoadData_Quest() { LoadTab(true); }
void AchievementQuestController::LoadData_Achievement() { LoadTab(false); }

void AchievementQuestController::ToggleValueChanged_Quest(engine::Toggle& toggle) {
    // A toggle also reports being switched off; only the one switched on loads its tab. The other
    // is then cleared silently, so its handler does not run in turn.
    if (!toggle.isOn()) return;
    if (tgAchievement) tgAchievement->SetIsOnWithoutNotify(false);
    LoadData_Quest();
    PlayClick();
}

void AchievementQuestController::ToggleValueChanged_Achievement(engine::Toggle& toggle) {
    if (!toggle.isOn()) return;
    if (tgQuest) tgQuest->SetIsOnWithoutNotify(false);
    LoadData_Achievement();
    PlayClick();
}

int AchievementQuestController::GetNumberOfCells(engine::ScrollListView&) { return static_cast<int>(_data.size()); }

float AchievementQuestController::GetCellViewSize(engine::ScrollListView&, int) { return cellSize; }

engine::ScrollListCell* AchievementQuestController::GetCellView(engine::ScrollListView& view, int dataIndex, int) {
    engine::ScrollListCell* cell = view.GetCellView(kRowIdentifier, cellViewPrefab);
    // _data holds just the tab loaded last, so an index asked for by the other list may lie past
    // its end. Such a row keeps the content it had.
    if (auto* row = dynamic_cast<MissionElement*>(cell); row && dataIndex < static_cast<int>(_data.size()))
        row->SetData(_data[dataIndex], _spriteButton, _spriteReward, false);
    return cell;
}

void AchievementQuestController::Start() {
    if (scroller_Quest) scroller_Quest->SetDataSource(this);
    if (scroller_Achievement) scroller_Achievement->SetDataSource(this);
    // Brings the home screen's dots up to date before the panel has ever been opened.
    if (auto* manager = AchievementManager::THIS.Get()) {
        manager->Check_Notification_Quest();
        manager->Check_Notification_Achievement();
    }
}
