#pragma once
// One authored quest or achievement: its id, destination, base target and
// rewards. A non-zero idScene means the row's "GO" button has a destination.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/TypeMission.h"
#include "game/core/TypeReward.h"

// The unit of a target as authored; nothing depends on it.
enum class TYPE_TARGET : int32_t { NONE = 0, Gems = 1, Coins = 2, Times = 3, days = 4 };

struct RewardMission {
    TypeReward typeReward = TypeReward::NONE;
    int valueReward = 0;
};
OMBRELUX_JSON_RECORD(RewardMission, typeReward, valueReward)

struct MissionData {
    int _idMission = 0;
    TypeMission typeMission = TypeMission::Quest;
    int idScene = 0;
    std::string strContent;  // authoring note, never shown
    float targetMission = 1;
    TYPE_TARGET typeTarget = TYPE_TARGET::NONE;
    std::vector<RewardMission> listReward;
};
OMBRELUX_JSON_RECORD(MissionData, _idMission, typeMission, idScene, strContent, targetMission, typeTarget, listReward)
