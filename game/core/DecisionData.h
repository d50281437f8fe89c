#pragma once
// The decision tables of one difficulty, indexed by situation (0 to 8).
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/MakeDecision.h"

struct DecisionData {
    static constexpr int SituationCount = 9;
    std::vector<MakeDecision> listMakeDecision;
};
OMBRELUX_JSON_RECORD(DecisionData, listMakeDecision)
