/*
 * Opens the level popup and starts the fight it describes. OpenPanel checks that the level is
 * playable, writes the chosen level, opponent and player into the shared state, fills the labels
 * and pushes the popup on the menu's stack. FightStory takes no level of its own: it loads the
 * fight scene and relies on what OpenPanel left in that state, so OpenPanel has to come first.
 */
#include "game/modes/story/PanelStoryInforElement.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/CreepId.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/modes/story/StoryRecords.h"
#include "game/modes/story/StorySprite.h"

namespace {
void SetStat(engine::LocalizedText* label, const char* term, const char* param, float value) {
    if (!label) return;
    label->SetParameter(param, fmt::format("{}", value));
    label->SetTerm(term);
}
}  // namespace

void PanelStoryInforElement::Awake() {
    // PushStack is handed this group, so one is added when the object has none.
    cgThis = GetComponent<engine::CanvasGroup>();
    if (!cgThis) cgThis = gameObject().AddComponent<engine::CanvasGroup>();
}

void PanelStoryInforElement::OpenPanel(int level) {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    const StoryRecords records(*state);
    // An unplayable level leaves here before any shared state is written, so the earlier choice of
    // level and opponent stays intact.
    const ElementStoryData* record = records.IsPlayable(level) ? records.Level(level) : nullptr;
    if (!record) return;
    SoundManager::PlayPopupClick();
    const CharacterPrivateData& npc = record->characterStoryData;
    const int id = static_cast<int>(npc.name);
    state->storyData.currentMapOpen = level;
    state->idNpcChoose = id;
    state->idPlayerChoose = static_cast<int>(state->storyData.characterSelect);
    // Fighters have their name in the level record and their avatar in the shared state; creeps
    // take both name and picture from the creep data, with the record's name as the fallback.
    if (!IsCreepId(id)) {
        if (txtCharacterName) txtCharacterName->SetText(npc.strName);
        if (imgCharacter) imgCharacter->SetSprite(state->GetAvatarById(id));
    } else {
        const CreepInfor* creep = state->creepData.GetInforCreep(id);
        if (txtCharacterName) txtCharacterName->SetText(creep ? creep->creepName : npc.strName);
        // The creep's picture loads asynchronously, so the black sprite covers whatever the
        // previous level showed until it arrives, or for good if the load fails.
        if (imgCharacter) imgCharacter->SetSprite(state->sprBlack);
        if (creep) story::LoadSpriteInto(imgCharacter, creep->sprCreep);
    }
    SetStat(txtHp, "HP", "HPVALUE", npc.maxHp);
    SetStat(txtMp, "MP", "MPVALUE", npc.maxPower);
    SetStat(txtAtk, "ATK", "ATKVALUE", npc.atk);
    SetStat(txtCrit, "CRIT", "CRITVALUE", npc.crit);
    const bool won = records.IsFirstWin(level);
    if (txtGold) txtGold->SetText(std::to_string(won ? record->rewardGoldStorySecond : record->rewardGoldStory));
    if (txtGems) txtGems->SetText(std::to_string(won ? record->rewardGemsStorySecond : record->rewardGemsStory));
    for (size_t i = 0; i < imgStars.size(); ++i) {
        // Stars follow the single mission flags, not a count: flags 1, 0, 1 light the first and
        // third star. A level not yet won shows none lit, whatever its flags say.
        const bool lit = won && records.Flag(level, static_cast<int>(i)) != 0;
        const size_t sprite = lit ? 1 : 0;
        if (imgStars[i] && sprite < state->sprOnOffStars.size()) imgStars[i]->SetSprite(state->sprOnOffStars[sprite]);
    }
    if (auto* menu = MainMenuCanvas::Current()) menu->PushStack(cgThis, ClassStack::kPopup, "");
}

void PanelStoryInforElement::FightStory() {
    SoundManager::PlayPopupClick();
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (auto* loading = ObjectPooling::LoadingScene.Get()) loading->LoadNewScene(LoadingScene::GamePlay);
    // Levels are stored from 0 but logged from 1, padded to three digits: index 4 becomes
    // STORY_PLAYS_LEVEL_005.
    if (auto* analytics = ObjectPooling::FirebaseLogEvent.Get(); analytics && state)
        analytics->LogEventWithString(fmt::format("STORY_PLAYS_LEVEL_{:03}", state->storyData.currentMapOpen + 1));
}
