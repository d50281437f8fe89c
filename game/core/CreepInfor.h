#pragma once
// A story creep's or elite's display name and picture.
#include <string>

#include "engine/storage/Json.h"
#include "game/core/CharacterName.h"

struct CreepInfor {
    CharacterName creepEnum = CharacterName::None;
    std::string creepName;
    std::string sprCreep;  // sprite asset reference
};
OMBRELUX_JSON_RECORD(CreepInfor, creepEnum, creepName, sprCreep)
