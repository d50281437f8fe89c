#pragma once
// One story level's three mission flags (won, time, health; 1 when achieved).
#include <string>
#include <vector>

#include "engine/storage/Json.h"

struct MissionStoryMap {
    std::vector<int> saveMissionStars;

    MissionStoryMap() = default;
    explicit MissionStoryMap(std::vector<int> stars) : saveMissionStars(std::move(stars)) {}
};
OMBRELUX_JSON_RECORD(MissionStoryMap, saveMissionStars)

// The list's text as engine::ToJsonText writes it, with no document between:
// a first start saves a list of every level, and building its document cost
// ten times the writing.
inline std::string MissionListJsonText(const std::vector<MissionStoryMap>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        text += "{\"saveMissionStars\":[";
        const std::vector<int>& stars = list[i].saveMissionStars;
        for (std::size_t j = 0; j < stars.size(); ++j) {
            if (j > 0) text += ',';
            text += std::to_string(stars[j]);
        }
        text += "]}";
    }
    text += ']';
    return text;
}
