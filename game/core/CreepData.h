#pragma once
// The creep data asset: names and pictures of the story creeps and elites.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/CreepInfor.h"

class CreepData {
public:
    std::vector<CreepInfor> listCreep;

    // The first entry for that id; null when there is none.
    const CreepInfor* GetInforCreep(int creepEnum) const;

    // Problems of the asset: an entry for every creep id 99 to 386, names and pictures set.
    std::vector<std::string> Validate() const;
    // The authored asset "CreepData", validated.
    static engine::ParseResult<CreepData> LoadAuthored();
};

void to_json(engine::Json& json, const CreepData& value);
void from_json(const engine::Json& json, CreepData& value);
OMBRELUX_JSON_READER(CreepData, listCreep)
