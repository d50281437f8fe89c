#pragma once
// An authored list of missions ("QuestDatabase", "AchievementDatabase" under
// assets/data). The checks hold what the feeds rely on: quest ids 0 to 9 with
// the all-quests mission (id 9) last; achievement ids 0 to 5 in id order;
// positive targets; one or two coin or gem rewards of a positive amount.
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/MissionData.h"

struct MissionDatabase {
    std::vector<MissionData> listMissionData;

    static constexpr int kQuestCount = 10;
    static constexpr int kAchievementCount = 6;
    static constexpr int kAllQuestsId = 9;

    // The entry with this id, or null.
    const MissionData* Find(int id) const;
    // The problems found for a list of this type (empty when sound).
    std::vector<std::string> Check(TypeMission type) const;
    // Loads and checks the authored asset of that name; the error lists the problems.
    static engine::ParseResult<MissionDatabase> LoadAuthored(std::string_view name, TypeMission type);
};
OMBRELUX_JSON_RECORD(MissionDatabase, listMissionData)
