#pragma once
// The story data asset: one entry per level, in level order. It holds the
// only records of the story creeps and elites. Map k holds levels 18k to
// 18k+17; the level count is the game's number of playable levels.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/ElementStoryData.h"

class CreepData;
class DataCharacter;

class StoryData {
public:
    static constexpr int LevelsPerMap = 18;
    static constexpr int MapCount = 18;

    std::vector<ElementStoryData> elementStoryData;

    // The opponent record of the first level whose opponent has that id; null when none.
    const CharacterPrivateData* GetPrivateData(int id) const;

    // Problems of the asset: at least one and at most 324 levels; each opponent
    // a creep with a creep record or a playable fighter with a fighter record,
    // valid stats, a story difficulty (Easy to Extreme), no negative reward,
    // and dialogue lines with a term, spoken by the player (NormalId) or the
    // opponent (NpcId; PlayerId, which also shows the opponent, is refused
    // as a likely mix-up).
    std::vector<std::string> Validate(const CreepData& creeps, const DataCharacter& fighters) const;
    // The authored asset "StoryData", validated against the other two.
    static engine::ParseResult<StoryData> LoadAuthored(const CreepData& creeps, const DataCharacter& fighters);
};

void to_json(engine::Json& json, const StoryData& value);
void from_json(const engine::Json& json, StoryData& value);
OMBRELUX_JSON_READER(StoryData, elementStoryData)
