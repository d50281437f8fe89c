/*
 * Drives the mode selection screen: the toggles choose a fight mode, the drop-down its difficulty,
 * and Go opens the panel that comes next. A toggle change reaches RewardMode, which stores the
 * mode in ManagerFightMode and redraws title, description and rewards. A drop-down change reaches
 * OnDifficultyChanged, which looks at that stored mode to decide whether the versus or the
 * tournament difficulty is meant. The mode therefore has to be stored before the drop-down is
 * touched.
 */
#include "game/modes/select/SelectModeController.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/modes/select/PopupWarningChangeDifficult.h"

namespace {

void SetActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
void SetActive(engine::Component* c, bool on) {
    if (c) SetActive(&c->gameObject(), on);
}
void SetText(engine::Text* t, std::string_view s) {
    if (t) t->SetText(s);
}
void Open(PanelBase* panel) {
    if (panel) panel->OpenPanel(ClassStack::kFullPanel);
}
// The reward row of a difficulty; null for a row the list lacks.
template <class Row>
const Row* RowOf(const std::vector<Row>& rows, int difficulty) {
    return difficulty >= 0 && difficulty < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(difficulty)] : nullptr;
}

// Indexed by the same number that RewardMode casts to FightMode, so the order must follow that
// enum.
constexpr const char* kInforTerms[SelectModeController::ModeCount] = {"INFORMODESTORY", "INFORMODEVERSUS",
                                                                       "INFORMODETOURNAMENT", "INFORMODETRAINING"};

}  // namespace

void SelectModeController::Start() {
    engine::Weak<SelectModeController> self(this);
    // The toggle's new value is ignored, so switching one off runs RewardMode for it as well.
    // SetToggleState orders its changes with this in mind.
    for (int i = 0; i < ModeCount; ++i)
        if (engine::Toggle* t = toggleModeGames[static_cast<size_t>(i)])
            t->onValueChanged.AddListener([self, i](bool) {
                if (auto* s = self.Get()) s->RewardMode(i);
            });
    if (dropDownDifficult)
        dropDownDifficult->onValueChanged.AddListener([self](int) {
            if (auto* s = self.Get()) s->OnDifficultyChanged();
        });
}

// Reads 0 without a drop-down, which is then the first row of the reward lists.
int SelectModeController::Difficulty() const { return dropDownDifficult ? dropDownDifficult->value() : 0; }

// Mode 2 gives the term MODE2. A mode without a sprite in the list keeps the picture shown before.
void SelectModeController::SetTitle(int mode) {
    if (lcModeName) lcModeName->SetTerm(fmt::format("MODE{}", mode));
    if (imgMode && mode >= 0 && mode < static_cast<int>(sprMode.size())) imgMode->SetSprite(sprMode[static_cast<size_t>(mode)]);
}

PanelBase* SelectModeController::ModeScreen(FightMode mode) const {
    switch (mode) {
        case FightMode::StoryMode: return storyMapPanel;
        case FightMode::VersusMode: return versusModeController;
        case FightMode::Tourament: return touramentPanel;
        default: return nullptr;
    }
}

// The first pass switches the other toggles off, the second switches the chosen one on. For mode
// 2, toggles 0, 1 and 3 go first and 2 comes last, so the last RewardMode call that a change
// causes is the one for the chosen mode.
void SelectModeController::SetToggleState(int mode) {
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < ModeCount; ++i) {
            engine::Toggle* t = toggleModeGames[static_cast<size_t>(i)];
            if (t && (i == mode) == (pass == 1)) t->SetIsOn(i == mode);
        }
}

// A difficulty without a row hides the whole reward block instead of leaving old amounts on view.
void SelectModeController::ShowVersusRow(int difficulty) {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    // The record type is the global one; RewardMode here is this screen's method.
    const ::RewardMode* row = state ? RowOf(state->dataVersusReward.listReward, difficulty) : nullptr;
    SetActive(objReward, row != nullptr);
    if (!row) return;
    SetText(txtGoldReward, std::to_string(row->rewardGolds));
    SetText(txtGemReward, std::to_string(row->rewardGems));
    SetActive(objGemReward, true);
}

// Takes the difficulty from the drop-down and not from the record, so it can preview a choice not
// yet stored. A gem reward of 0 hides the gem part.
void SelectModeController::ChangeInforDifficultTourament() {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    const ModeTouramentReward* row = state ? RowOf(state->dataTouramentReward.listModeTouramentReward, Difficulty()) : nullptr;
    SetActive(objReward, row != nullptr);
    if (!row) return;
    SetText(txtGoldReward, std::to_string(row->goldReward));
    SetActive(objGemReward, row->gemsReward != 0);
    if (row->gemsReward != 0) SetText(txtGemReward, std::to_string(row->gemsReward));
}

void SelectModeController::RewardMode(int mode) {
    if (mode < 0 || mode >= ModeCount) return;
    SetTitle(mode);
    // Must precede the SetValue calls below: they can run OnDifficultyChanged, which would
    // otherwise store the difficulty under the previous mode.
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->SetFightMode(static_cast<FightMode>(mode));
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (lcInforMode) lcInforMode->SetTerm(kInforTerms[mode]);
    switch (static_cast<FightMode>(mode)) {
        case FightMode::StoryMode:
            SetActive(dropDownDifficult, false);
            SetText(txtGoldReward, "???");
            SetText(txtGemReward, "???");
            SetActive(objReward, true);
            SetActive(objRewardCharacter, true);
            SetActive(objGemReward, true);
            break;
        case FightMode::VersusMode:
            // Set before the rewards are drawn, because ShowVersusRow gets its row from the
            // drop-down's value.
            if (dropDownDifficult && state) dropDownDifficult->SetValue(static_cast<int>(state->UserEmpty.versusMode));
            SetActive(dropDownDifficult, true);
            SetActive(objRewardCharacter, false);
            ShowVersusRow(Difficulty());
            break;
        case FightMode::Tourament:
            SetActive(dropDownDifficult, true);
            SetActive(objRewardCharacter, false);
            // Drawn here as well because setting the drop-down to the value it already has is no
            // change and would leave the previous mode's rewards in place.
            ChangeInforDifficultTourament();
            // A change runs the drop-down handler, which shows the stored difficulty's preview.
            if (dropDownDifficult && state)
                dropDownDifficult->SetValue(static_cast<int>(state->touramentData.currentDifficult));
            break;
        default:
            SetActive(dropDownDifficult, false);
            SetActive(objReward, false);
            break;
    }
}

void SelectModeController::ChangeDifficultTouramentMode() {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    const TouramentData& t = state->touramentData;
    // A started bracket with wave up to 3 asks first. With difficulty 0 stored and 2 chosen, the
    // popup opens and the record stays at 0 until Yes. If the bracket is not started, or the wave
    // is past 3, the 2 is stored directly.
    if (t.isFirtClickGoTourament && t.wave <= 3 && static_cast<int>(t.currentDifficult) != Difficulty()) {
        if (popupChangeDifficult) popupChangeDifficult->OpenPanel(ClassStack::kPopup);
        return;
    }
    ChangeInforDifficultTourament();
    state->touramentData.currentDifficult = static_cast<ModeNpc>(Difficulty());
}

void SelectModeController::OnDifficultyChanged() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
    // Returns before the versus part, so a tournament choice does not overwrite the saved versus
    // difficulty.
    if (ManagerFightMode::CurrentFightMode() == FightMode::Tourament) {
        ChangeDifficultTouramentMode();
        return;
    }
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    state->UserEmpty.versusMode = static_cast<ModeNpc>(Difficulty());
    state->SaveUserEmpty();
    ShowVersusRow(Difficulty());
}

void SelectModeController::FirstOpenPanel() {
    auto* modes = ObjectPooling::ManagerFightMode.Get();
    if (!modes) return;
    const int mode = static_cast<int>(modes->fightMode);
    if (mode < 0 || mode >= ModeCount) return;
    // Set without notifying, since RewardMode is called directly below and would otherwise run
    // twice.
    if (engine::Toggle* t = toggleModeGames[static_cast<size_t>(mode)]) t->SetIsOnWithoutNotify(true);
    SetTitle(mode);
    RewardMode(mode);
    if (modes->fightMode == FightMode::VersusMode)
        if (ObjectPooling* state = ObjectPooling::THIS.Get(); state && dropDownDifficult) {
            dropDownDifficult->SetValue(static_cast<int>(state->UserEmpty.versusMode));
            ShowVersusRow(Difficulty());
        }
}

void SelectModeController::ButtonGo() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    switch (ManagerFightMode::CurrentFightMode()) {
        case FightMode::VersusMode: Open(versusModeController); break;
        case FightMode::StoryMode:
            // Without a story fighter the chooser picks one first.
            Open(state && state->storyData.characterSelect != CharacterName::None ? storyMapPanel : chooseFightCharacterPanel);
            break;
        case FightMode::Tourament:
            // The flag is set by the chooser's Go when it draws the bracket. Until then the player
            // has to pass through the chooser, or there would be no bracket to show.
            Open(state && state->touramentData.isFirtClickGoTourament ? touramentPanel : chooseFightCharacterPanel);
            break;
        default: Open(chooseFightCharacterPanel); break;
    }
}
