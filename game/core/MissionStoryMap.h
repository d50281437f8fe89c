#pragma once
// One story level's three mission flags (won, time, health; 1 when achieved).
#include <vector>

#include "engine/storage/Json.h"

struct MissionStoryMap {
    std::vector<int> saveMissionStars;

    MissionStoryMap() = default;
    explicit MissionStoryMap(std::vector<int> stars) : saveMissionStars(std::move(stars)) {}
};
OMBRELUX_JSON_RECORD(MissionStoryMap, saveMissionStars)
