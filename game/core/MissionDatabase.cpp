/*
 * Loads an authored mission list and hands it on only if it passes the checks. LoadAuthored parses
 * the asset, runs Check on it and turns any problems into a failed result. Check gathers problems
 * instead of stopping at the first, so one load reports them together.
 */
#include "game/core/MissionDatabase.h"

#include <fmt/format.h>

#include "game/core/DataAssets.h"

// The pointer leads into listMissionData, so changing that vector can leave it dangling. With
// duplicate ids the first entry is returned.
const MissionData* MissionDatabase::Find(int id) const {
    for (const auto& m : listMissionData)
        if (m._idMission == id) return &m;
    return nullptr;
}

std::vector<std::string> MissionDatabase::Check(TypeMission type) const {
    std::vector<std::string> problems;
    const bool quests = type == TypeMission::Quest;
    const int count = quests ? kQuestCount : kAchievementCount;
    if (static_cast<int>(listMissionData.size()) != count)
        problems.push_back(fmt::format("{} entries, {} expected", listMissionData.size(), count));
    for (size_t i = 0; i < listMissionData.size(); ++i) {
        const MissionData& m = listMissionData[i];
        const std::string where = fmt::format("entry {} (id {})", i, m._idMission);
        if (m.typeMission != type) problems.push_back(where + ": wrong mission type");
        // The id must equal the index: id 4 at index 3 is reported.
        if (m._idMission != static_cast<int>(i)) problems.push_back(where + ": ids must run 0, 1, 2 ... in order");
        // The negated comparison also catches a NaN target, which "<= 0" would let through.
        if (!(m.targetMission > 0)) problems.push_back(where + ": the target must be above 0");
        if (m.listReward.empty() || m.listReward.size() > 2) problems.push_back(where + ": one or two rewards");
        for (const auto& r : m.listReward)
            if ((r.typeReward != TypeReward::GOLD && r.typeReward != TypeReward::GEM) || r.valueReward <= 0)
                problems.push_back(where + ": a reward must be coins or gems of a positive amount");
    }
    if (quests && !listMissionData.empty() && listMissionData.back()._idMission != kAllQuestsId)
        problems.push_back(fmt::format("the all-quests mission (id {}) must be last", kAllQuestsId));
    return problems;
}

engine::ParseResult<MissionDatabase> MissionDatabase::LoadAuthored(std::string_view name, TypeMission type) {
    auto loaded = DataAssets::LoadAs<MissionDatabase>(name);
    if (!loaded) return loaded;
    auto problems = loaded.Value().Check(type);
    if (!problems.empty()) return engine::ParseResult<MissionDatabase>::Failure(DataAssets::Problems(name, problems));
    return loaded;
}
