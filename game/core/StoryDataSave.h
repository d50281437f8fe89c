/*
 * A default-built record has no fighter selected, both indices at 0 and empty lists.
 */
#pragma once
// The stored story progress.
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/CharacterName.h"

struct StoryDataSave {
    CharacterName characterSelect = CharacterName::None;
    int maxIndexOpen = 0;
    int currentMapOpen = 0;
    std::vector<int> listStars;
    std::vector<bool> isFirstWins;
};
// A field left out of this list is not part of the JSON record.
OMBRELUX_JSON_RECORD(StoryDataSave, characterSelect, maxIndexOpen, currentMapOpen, listStars, isFirstWins)
