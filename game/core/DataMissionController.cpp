/*
 * Keeps mission progress in the preferences and builds the sorted rows from it. Awake claims the
 * single shared instance and loads the databases, then Start fills both lists from them. The
 * static methods and the claim work on the stored records alone, so a list already in memory shows
 * a change only after its LoadData method has run again.
 */
#include "game/core/DataMissionController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/StoredRecord.h"

std::string DataMissionController::KeyOf(TypeMission type, int id) { return fmt::format("{}{}", TypeMissionName(type), id); }

MissionProgress DataMissionController::GetMission(int id, TypeMission type) {
    // The read goes into a second copy, so a failed read that has filled some fields cannot leak
    // them into the result.
    MissionProgress fresh;
    fresh._idMission = id;
    fresh.typeMission = type;
    MissionProgress record = fresh;
    if (!StoredRecord::Read(KeyOf(type, id), record)) return fresh;
    return record;
}

void DataMissionController::SaveRecord(const MissionProgress& record) {
    engine::Prefs::SetString(KeyOf(record.typeMission, record._idMission), engine::ToJsonText(record));
}

void DataMissionController::SetDataMission(TypeMission type, int id, float value) {
    MissionProgress record = GetMission(id, type);
    // The value is added, not set: a stored 3 and a value of 2 give 5, and a value of 0 just
    // stores the record.
    record.progress += value;
    SaveRecord(record);
}

void DataMissionController::SetDataMission_Claim(TypeMission type, int id) {
    MissionProgress record = GetMission(id, type);
    if (type == TypeMission::Achievement) {
        // The base is looked up by id, not by the entry's position.
        const MissionData* entry = achievementDatabase.Find(id);
        // With no authored entry there is no base target, so nothing is stored.
        if (!entry) return;
        const float base = entry->targetMission;
        // A newTarget of 0 means not claimed yet. With a base of 10 the first claim goes 0, 10, 20
        // and the second goes to 30. Progress is not spent: at 25 the mission is claimable again
        // after the first claim but not after the second.
        if (record.newTarget == 0) record.newTarget = base;
        record.newTarget += base;
        record.missionState = record.progress >= record.newTarget ? MissionState::UNCLAIMED_AVAILABLE
                                                                   : MissionState::UNCLAIMED_UNAVAILABLE;
    } else {
        record.missionState = MissionState::CLAIMED;
    }
    SaveRecord(record);
}

bool DataMissionController::IsQuestResetDue(bool hasStamp, std::string_view stamp, DateTime now) {
    if (!hasStamp) return true;
    // An unreadable stamp would otherwise stop the quests from ever resetting again.
    auto last = DateTime::Parse(stamp);
    if (!last) return true;
    // The whole-day test alone would miss a midnight in between: from 31 January 23:00 to 1
    // February 01:00 is 7200 seconds, which divides to 0, and the month comparison makes the reset
    // due.
    return (now - *last) / 86400 >= 1 || last->Year() < now.Year() || last->Month() < now.Month() ||
           last->Day() < now.Day();
}

void DataMissionController::Reset_Quest() {
    engine::Prefs::SetString(kLastDateQuest, DateTime::Now().ToString());
    for (const MissionData& quest : questDatabase.listMissionData) {
        // The old record has to go first. SetDataMission adds to what is stored, so adding 0 to a
        // kept record would preserve its progress and its claimed state.
        engine::Prefs::DeleteKey(KeyOf(TypeMission::Quest, quest._idMission));
        SetDataMission(TypeMission::Quest, quest._idMission, 0);
    }
}

void DataMissionController::SetStateInMemory(Mission& row) {
    MissionProgress& p = row.missionProgress;
    // A claim outlasts the progress test; any other state is worked out afresh, whatever was
    // stored.
    if (p.missionState == MissionState::CLAIMED) return;
    p.missionState = row.IsComplete() ? MissionState::UNCLAIMED_AVAILABLE : MissionState::UNCLAIMED_UNAVAILABLE;
}

void DataMissionController::SortList(std::vector<Mission>& list) {
    // Claimable rows sort first and claimed rows last. Between them the share of the target
    // decides, smallest first: 2 of 10 (0.2) comes before 8 of 10 (0.8). The stable sort keeps
    // rows with equal keys in database order.
    auto key = [](const Mission& m) {
        switch (m.missionProgress.missionState) {
            case MissionState::UNCLAIMED_AVAILABLE: return -1.0f;
            case MissionState::CLAIMED: return 1.0f;
            default: return m.missionProgress.progress / m.Target();
        }
    };
    std::stable_sort(list.begin(), list.end(), [&](const Mission& a, const Mission& b) { return key(a) < key(b); });
}

void DataMissionController::LoadData_Quest() {
    // The reset has to run before the records are read below, or the rows would show the previous
    // day's progress.
    if (IsQuestResetDue(engine::Prefs::HasKey(kLastDateQuest), engine::Prefs::GetString(kLastDateQuest),
                        DateTime::Now()))
        Reset_Quest();
    hasNotif_Quest = false;
    data_Quest.clear();
    const auto& list = questDatabase.listMissionData;
    for (size_t i = 0; i < list.size(); ++i) {
        Mission row{list[i], GetMission(list[i]._idMission, TypeMission::Quest)};
        SetStateInMemory(row);
        if (row.IsComplete() && row.missionProgress.missionState != MissionState::CLAIMED) hasNotif_Quest = true;
        // The last entry of the database is taken as the all-quests one. It stays out of the
        // sorted list but still counts for the notification above.
        if (i + 1 == list.size()) missQuestAll = row;
        else data_Quest.push_back(row);
    }
    SortList(data_Quest);
}

void DataMissionController::LoadData_Achievement() {
    hasNotif_Achievement = false;
    data_Achievement.clear();
    for (const MissionData& entry : achievementDatabase.listMissionData) {
        // The row holds a copy: the authored entry keeps its base target.
        Mission row{entry, GetMission(entry._idMission, TypeMission::Achievement)};
        // The raised target goes into the row before its state is worked out; 0 keeps the authored
        // target.
        if (row.missionProgress.newTarget != 0) row.missionData.targetMission = row.missionProgress.newTarget;
        SetStateInMemory(row);
        if (row.IsComplete() && row.missionProgress.missionState != MissionState::CLAIMED) hasNotif_Achievement = true;
        data_Achievement.push_back(row);
    }
    SortList(data_Achievement);
}

void DataMissionController::Awake() {
    // A second instance removes itself and leaves the first one, with its loaded data, in place.
    if (THIS && THIS.Get() != this) {
        engine::Destroy(this);
        return;
    }
    THIS = this;
    if (!useAuthoredContents) return;
    // A failed load is logged and leaves this database as it was; the other one is still loaded.
    if (auto db = MissionDatabase::LoadAuthored("QuestDatabase", TypeMission::Quest)) questDatabase = std::move(db).Value();
    else engine::Log::Error("{}", db.Error());
    if (auto db = MissionDatabase::LoadAuthored("AchievementDatabase", TypeMission::Achievement))
        achievementDatabase = std::move(db).Value();
    else engine::Log::Error("{}", db.Error());
}

void DataMissionController::Start() {
    LoadData_Quest();
    LoadData_Achievement();
}

void DataMissionController::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the pointer to the instance that stays.
    if (THIS.Get() == this) THIS = nullptr;
}
