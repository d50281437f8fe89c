#pragma once
// The store of quest and achievement progress. Each mission's record is kept
// under its type's name followed by its id ("Achievement0", "Quest3").
// (The menus issue adds the mission lists and their panel.)
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MissionProgress.h"

class DataMissionController : public engine::Component {
public:
    static inline engine::Weak<DataMissionController> THIS;

    static std::string KeyOf(TypeMission type, int id);
    // Adds value to the mission's progress and stores the record (no flush).
    static void SetDataMission(TypeMission type, int id, float value);
    // The stored record; a new one (progress 0) when none is stored or it is unreadable.
    static MissionProgress GetMission(int id, TypeMission type);

    void Awake() override;
};
