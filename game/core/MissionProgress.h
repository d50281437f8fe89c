/*
 * A plain record made storable by the JSON macro; a fresh one is an achievement with id 0, no
 * progress and state UNCLAIMED_UNAVAILABLE.
 */
#pragma once
// The stored progress of one quest or achievement.
#include "engine/storage/Json.h"
#include "game/core/MissionState.h"
#include "game/core/TypeMission.h"

struct MissionProgress {
    int _idMission = 0;
    TypeMission typeMission = TypeMission::Achievement;
    float progress = 0;
    float newTarget = 0;
    MissionState missionState = MissionState::UNCLAIMED_UNAVAILABLE;
};
OMBRELUX_JSON_RECORD(MissionProgress, _idMission, typeMission, progress, newTarget, missionState)
