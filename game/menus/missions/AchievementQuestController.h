#pragma once
// The quests and achievements panel: two tabs, each a recycling list of
// mission rows (the quests tab also shows the all-quests mission apart).
// Opening it or changing tab reloads that list from the store, which may
// reset the day's quests, and brings its dots up to date.
#include <functional>
#include <vector>

#include "engine/ui/ScrollListDataSource.h"
#include "game/core/Mission.h"
#include "game/menus/missions/SpriteButton.h"
#include "game/menus/missions/SpriteReward.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class CanvasGroup;
class GameObject;
class ScrollListView;
class Toggle;
}  // namespace engine
class MissionElement;

class AchievementQuestController : public PanelBase, public engine::ScrollListDataSource {
public:
    static constexpr const char* kRowIdentifier = "MissionElement";
    static constexpr int kQuestTab = 1;
    static constexpr int kAchievementTab = 0;

    std::vector<Mission> _data;
    engine::Toggle* tgAchievement = nullptr;
    engine::Toggle* tgQuest = nullptr;
    SpriteButton _spriteButton;
    SpriteReward _spriteReward;
    MissionElement* missionElement_Quest_All = nullptr;
    engine::ScrollListView* scroller_Quest = nullptr;
    engine::ScrollListView* scroller_Achievement = nullptr;
    engine::CanvasGroup* canvasGroup_Quest = nullptr;
    engine::CanvasGroup* canvasGroup_Achievement = nullptr;
    // Builds one row (an object with a MissionElement whose button calls Button_Claim_Go).
    std::function<engine::GameObject*()> cellViewPrefab;
    float cellSize = 150;

    using PanelBase::FirstOpenPanel;
    // 1 the quests tab, 0 the achievements tab; any other value changes nothing.
    void FirstOpenPanel(int idScene);
    void LoadData_Quest();
    void LoadData_Achievement();
    void ToggleValueChanged_Quest(engine::Toggle& toggle);
    void ToggleValueChanged_Achievement(engine::Toggle& toggle);

    int GetNumberOfCells(engine::ScrollListView& view) override;
    float GetCellViewSize(engine::ScrollListView& view, int dataIndex) override;
    engine::ScrollListCell* GetCellView(engine::ScrollListView& view, int dataIndex, int cellIndex) override;

    void Start() override;

private:
    void LoadTab(bool quests);
    void ShowPage(bool quests);
    void PlayClick();
};
