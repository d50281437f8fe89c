#pragma once
// The wheel's authored slices and odds (assets/data/SpinWheel.json): eight
// slices, the last the fighter slice; the ladder's five fighters and their
// windows; the fighter won by counting turns. A roll r in [0, kRollEnd) falls
// in a window when min <= r < max.
#include <vector>

#include "engine/storage/Json.h"

struct PercentRoll {
    std::vector<int> minMaxPercent;
    int rewardSpine = 0;  // 0 gold, 1 gems, 2 fighter
    float valueReward = 0;
    bool Holds(int r) const { return minMaxPercent.size() == 2 && minMaxPercent[0] <= r && r < minMaxPercent[1]; }
};
OMBRELUX_JSON_RECORD(PercentRoll, minMaxPercent, rewardSpine, valueReward)

struct SpinWheelData {
    static constexpr int kSlices = 8;
    static constexpr int kLadder = 5;
    static constexpr int kRollEnd = 1040;
    enum Reward { kGold = 0, kGems = 1, kCharacter = 2 };

    std::vector<PercentRoll> percentRotate;
    std::vector<PercentRoll> percentRotateCharacter;
    std::vector<int> listCharacterSpin;  // fighter ids, in ladder order
    int characterUnlockBySpin = 0;       // fighter id won by counting turns

    // Reads and checks the authored file: counts, windows inside the roll, types.
    static engine::ParseResult<SpinWheelData> LoadAuthored();
};
OMBRELUX_JSON_RECORD(SpinWheelData, percentRotate, percentRotateCharacter, listCharacterSpin, characterUnlockBySpin)
