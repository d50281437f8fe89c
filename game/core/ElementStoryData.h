/*
 * Holds one level as plain data; all eight fields of the struct are also named in the JSON record
 * below, so a new field has to be added to that list too if it is to belong to the JSON form.
 */
#pragma once
// One story level: its opponent, difficulty, rewards and dialogue.
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/CharacterPrivateData.h"
#include "game/core/Conversation.h"
#include "game/core/ModeNpc.h"

struct ElementStoryData {
    CharacterPrivateData characterStoryData;
    ModeNpc modeNPC = ModeNpc::Easy;
    int rewardGoldStory = 0;
    int rewardGemsStory = 0;
    int rewardGoldStorySecond = 0;
    int rewardGemsStorySecond = 0;
    std::vector<Conversation> listConversationStart;
    std::vector<Conversation> listConversationEnd;
};
OMBRELUX_JSON_RECORD(ElementStoryData, characterStoryData, modeNPC, rewardGoldStory, rewardGemsStory,
                     rewardGoldStorySecond, rewardGemsStorySecond, listConversationStart, listConversationEnd)
