#include "game/core/DataMissionController.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "game/core/StoredRecord.h"

std::string DataMissionController::KeyOf(TypeMission type, int id) { return fmt::format("{}{}", TypeMissionName(type), id); }

MissionProgress DataMissionController::GetMission(int id, TypeMission type) {
    MissionProgress fresh;
    fresh._idMission = id;
    fresh.typeMission = type;
    MissionProgress record = fresh;
    if (!StoredRecord::Read(KeyOf(type, id), record)) return fresh;
    return record;
}

void DataMissionController::SetDataMission(TypeMission type, int id, float value) {
    MissionProgress record = GetMission(id, type);
    record.progress += value;
    engine::Prefs::SetString(KeyOf(type, id), engine::ToJsonText(record));
}

void DataMissionController::Awake() {
    if (!THIS) THIS = this;
}
