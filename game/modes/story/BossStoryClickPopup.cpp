/*
 * Fills the boss-reward popup from the stored level records, then opens it; without the game state
 * or the level record it returns early and nothing opens.
 */
#include "game/modes/story/BossStoryClickPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/panels/ClassStack.h"
#include "game/modes/story/StoryController.h"
#include "game/modes/story/StoryRecords.h"

void BossStoryClickPopup::SetData(int map) {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    const StoryRecords records(*state);
    // The last level of map 2 is 2 * 18 + 18 - 1 = 53, as its levels run from 36 to 53.
    const ElementStoryData* last = records.Level(map * StoryController::LevelsPerMap + StoryController::LevelsPerMap - 1);
    if (!last) return;
    if (txtRewardGold) txtRewardGold->SetText(std::to_string(last->rewardGoldStory));
    if (txtRewardGem) txtRewardGem->SetText(std::to_string(last->rewardGemsStory));
    if (imgRewardCharacter) imgRewardCharacter->SetSprite(state->GetAvatarById(records.RewardFighter(map)));
    OpenPanel(ClassStack::kPopup);
}
