/*
 * Groups the numbers of one opponent difficulty with its decision tables and lists them for JSON.
 * Validate is separate from reading, so a set that was read is not yet known to be in range.
 */
#pragma once
// One difficulty's parameter set of the computer opponent.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/DecisionData.h"
#include "game/core/ModeNpc.h"

struct ParamForModeNpc {
    ModeNpc modeNpc = ModeNpc::Easy;
    DecisionData decisionData;
    // This and the ranges, times and starting mana below must be zero or more to pass Validate.
    float rangeAttack = 0;
    float maxTimeMoveFollow = 0;
    float maxTimeMoveDodge = 0;
    float maxTimeMoveFarAway = 0;
    float maxTimeThinking = 0;
    float maxTimePowerUp = 0;
    float rangeDangerShoot = 0;
    float rangeDangerSkill = 0;
    float rangeDangerComboAtk = 0;
    float startMana = 0;
    // The four percentages run from 0 to 100, not 0 to 1: 0.5 passes Validate as half a percent.
    float percentCanNextShoot = 0;
    float percentCanNextUltimate = 0;
    float percenCanNextAnotherSkill = 0;
    float percentCanNextDef = 0;

    // Problems of the set, each prefixed with `where` (empty when valid).
    std::vector<std::string> Validate(const std::string& where) const;
};
OMBRELUX_JSON_RECORD(ParamForModeNpc, modeNpc, decisionData, rangeAttack, maxTimeMoveFollow, maxTimeMoveDodge,
                     maxTimeMoveFarAway, maxTimeThinking, maxTimePowerUp, rangeDangerShoot, rangeDangerSkill,
                     rangeDangerComboAtk, startMana, percentCanNextShoot, percentCanNextUltimate,
                     percenCanNextAnotherSkill, percentCanNextDef)
