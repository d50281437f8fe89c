#pragma once
// One decision table (the rows for one situation).
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/ConditionDecision.h"

struct MakeDecision {
    std::vector<ConditionDecision> listCondition;
};
OMBRELUX_JSON_RECORD(MakeDecision, listCondition)
