#pragma once
// One row of a mission list: the authored mission and its stored progress.
#include "game/core/MissionData.h"
#include "game/core/MissionProgress.h"

struct Mission {
    MissionData missionData;
    MissionProgress missionProgress;

    float Target() const { return missionData.targetMission; }
    bool IsComplete() const { return missionProgress.progress >= missionData.targetMission; }
};
