#pragma once
// The story data asset: one entry per level, in level order. It holds the
// only records of the story creeps and elites.
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/ElementStoryData.h"

class StoryData {
public:
    std::vector<ElementStoryData> elementStoryData;

    // The opponent record of the first level whose opponent has that id; null when none.
    const CharacterPrivateData* GetPrivateData(int id) const;
};

void to_json(engine::Json& json, const StoryData& value);
void from_json(const engine::Json& json, StoryData& value);
