#pragma once
// The versus reward asset: one coin and gem pair per difficulty (Easy first).
#include <vector>

#include "engine/storage/Json.h"

struct VersusReward {
    // One difficulty's reward (nested: the mode screen has a method of that name).
    struct RewardMode {
        float rewardGolds = 0;
        float rewardGems = 0;
    };
    std::vector<RewardMode> listReward;

    // The row of a difficulty, or null outside the list.
    const RewardMode* Row(int difficulty) const {
        return difficulty >= 0 && difficulty < static_cast<int>(listReward.size())
                   ? &listReward[static_cast<size_t>(difficulty)]
                   : nullptr;
    }
};
OMBRELUX_JSON_RECORD(VersusReward::RewardMode, rewardGolds, rewardGems)
OMBRELUX_JSON_RECORD(VersusReward, listReward)
