/*
 * Decides whether a dialogue is due from two facts about the current story level: it has not been
 * won yet, and its record has entries for that moment. CurrentLevel supplies both to the queries.
 * The two Check methods do not repeat that test; they count the request and hand control straight
 * to the fight manager.
 */
#include "game/modes/StoryConversation.h"

#include "engine/core/Trace.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/manager/GameManager.h"

namespace {

// The current story level's entry, or null when the records do not reach it.
const ElementStoryData* CurrentLevel(bool& neverWon) {
    // Cleared first, so that missing state or a level outside the win flags counts as nothing to
    // show.
    neverWon = false;
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return nullptr;
    const int level = state->storyData.currentMapOpen;
    const auto& wins = state->storyData.isFirstWins;
    if (level < 0 || level >= static_cast<int>(wins.size())) return nullptr;
    // Set before the level records are checked, so it can be true while the result is null. With
    // 10 win flags and 8 records, an unwon level 9 gives exactly that, which is why the queries
    // test both.
    neverWon = !wins[static_cast<size_t>(level)];
    const auto& levels = state->storyDataConstance.elementStoryData;
    return level < static_cast<int>(levels.size()) ? &levels[static_cast<size_t>(level)] : nullptr;
}

}  // namespace

void StoryConversation::Awake() {
    THIS = this;
    bool neverWon = false;
    // Only the flag is used here, so an unwon level sets isShowConversation even if it has no
    // dialogue.
    CurrentLevel(neverWon);
    isShowConversation = neverWon;
}

bool StoryConversation::IsHaveStartConversation() const {
    bool neverWon = false;
    const ElementStoryData* level = CurrentLevel(neverWon);
    return neverWon && level && !level->listConversationStart.empty();
}

bool StoryConversation::IsHaveEndConversation() const {
    bool neverWon = false;
    const ElementStoryData* level = CurrentLevel(neverWon);
    return neverWon && level && !level->listConversationEnd.empty();
}

void StoryConversation::CheckStartConversation() {
    ++startShown;
    ENGINE_TRACE("story_dialogue", {"which", "start"});
    if (GameManager* gm = GameManager::THIS.Get()) gm->StartStoryGame();
}

void StoryConversation::CheckEndConversation() {
    ++endShown;
    ENGINE_TRACE("story_dialogue", {"which", "end"});
    if (GameManager* gm = GameManager::THIS.Get()) gm->StoryShowEndConversation();
}
