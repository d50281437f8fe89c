#pragma once
// The decision tables of one difficulty, indexed by situation (DecisionTable).
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/DecisionTable.h"
#include "game/core/MakeDecision.h"

struct DecisionData {
    static constexpr int SituationCount = static_cast<int>(DecisionTable::DangerPlayerCombo) + 1;
    std::vector<MakeDecision> listMakeDecision;
};
OMBRELUX_JSON_RECORD(DecisionData, listMakeDecision)
