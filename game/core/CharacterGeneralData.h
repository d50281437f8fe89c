#pragma once
// The tuning every fighter shares.
#include <string>
#include <vector>

#include "engine/storage/Json.h"

struct CharacterGeneralData {
    float topBound = 0;
    float bottomBound = 0;
    float leftBound = 0;
    float rightBound = 0;
    float speedMove = 0;
    float speedRotate = 0;
    float speedKnockBack = 0;
    float speedPushBack = 0;
    float maxRangeCombo = 0;
    float timeMoveInCombo = 0;
    float timeFreezeeKnockBack = 0;
    float timeFreezeePush = 0;
    float timeFreezeeLock = 0;
    float timeTuLuc = 0;
    float timeTuLuc2 = 0;
    float consumerMpShoot = 0;
    float consumerMpUltimate = 0;
    float consumerMpAnotherSkill = 0;
    float consumerMpDash = 0;
    float speedPowerUp = 0;
    std::vector<float> listDmgVariable;

    // Damage indices: 0-4 combo hits, 5 shot, 6 ultimate, 7 other skill.
    static constexpr int DamageIndexCount = 8;
    // The damage factor of a hit index; 0 for an index the list lacks.
    float DmgVariable(int index) const;

    // Problems of the tuning (empty when valid).
    std::vector<std::string> Validate(const std::string& where) const;
};
OMBRELUX_JSON_RECORD(CharacterGeneralData, topBound, bottomBound, leftBound, rightBound, speedMove, speedRotate,
                     speedKnockBack, speedPushBack, maxRangeCombo, timeMoveInCombo, timeFreezeeKnockBack,
                     timeFreezeePush, timeFreezeeLock, timeTuLuc, timeTuLuc2, consumerMpShoot, consumerMpUltimate,
                     consumerMpAnotherSkill, consumerMpDash, speedPowerUp, listDmgVariable)
