#pragma once
// One row of a decision table: the action taken for a roll r with
// minPercent <= r < maxPercent.
#include "engine/storage/Json.h"
#include "game/core/NPCState.h"

struct ConditionDecision {
    NPCState npcState = NPCState::None;
    float percent = 0;
    float minPercent = 0;
    float maxPercent = 0;
};
OMBRELUX_JSON_RECORD(ConditionDecision, npcState, percent, minPercent, maxPercent)
