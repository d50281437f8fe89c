#pragma once
// The mode-selection screen: sets the fight mode, shows the mode's title,
// picture, description and reward preview, offers the difficulty for versus
// and tournament, and its Go button opens the mode's next screen.
//
// Toggle i stands for fight mode i (story, versus, tournament, training);
// the drop-down's value is a difficulty (Easy 0 up) and the row of the
// mode's reward list. A row missing from a list shows no reward.
#include <array>
#include <string>
#include <vector>

#include "game/menus/panels/SelectModeSlot.h"

namespace engine {
class Dropdown;
class GameObject;
class Image;
class LocalizedText;
class Text;
class Toggle;
}  // namespace engine
class PopupWarningChangeDifficult;

class SelectModeController : public SelectModeSlot {
public:
    static constexpr int ModeCount = 4;
    // The drop-down's options: Easy, Medium, Hard.
    static constexpr const char* DifficultyTerms[] = {"DIFFICULTY0", "DIFFICULTY1", "DIFFICULTY2"};

    std::array<engine::Toggle*, ModeCount> toggleModeGames{};
    engine::LocalizedText* lcModeName = nullptr;
    engine::LocalizedText* lcInforMode = nullptr;
    std::vector<std::string> sprMode;
    engine::Image* imgMode = nullptr;
    engine::Dropdown* dropDownDifficult = nullptr;
    PanelBase* versusModeController = nullptr;
    PanelBase* chooseFightCharacterPanel = nullptr;
    PanelBase* storyMapPanel = nullptr;
    PanelBase* touramentPanel = nullptr;
    engine::GameObject* objReward = nullptr;
    engine::GameObject* objGemReward = nullptr;
    engine::GameObject* objRewardCharacter = nullptr;
    PopupWarningChangeDifficult* popupChangeDifficult = nullptr;
    engine::Text* txtGoldReward = nullptr;
    engine::Text* txtGemReward = nullptr;

    // Listeners: each toggle's change selects its mode; the drop-down's change runs the difficulty handler.
    void Start() override;
    void FirstOpenPanel() override;

    PanelBase* ModeScreen(FightMode mode) const override;
    void ToggleModeClick(int mode) override { RewardMode(mode); }
    // Toggles of other modes go off first, so the one left on is heard last.
    void SetToggleState(int mode) override;
    void RewardMode(int mode);
    void ChangeInforDifficultTourament();
    void ChangeDifficultTouramentMode();
    void ButtonGo();

private:
    void OnDifficultyChanged();
    void ShowVersusRow(int difficulty);
    void SetTitle(int mode);
    int Difficulty() const;
};
