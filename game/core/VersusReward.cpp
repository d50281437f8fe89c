/*
 * Reports each versus entry whose golds or gems fall below zero by its index; an empty result
 * means none did.
 */
#include "game/core/VersusReward.h"

#include <fmt/format.h>

std::vector<std::string> VersusReward::Validate() const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < listReward.size(); ++i)
        if (listReward[i].rewardGolds < 0 || listReward[i].rewardGems < 0)
            problems.push_back(fmt::format("VersusReward: difficulty {} pays a negative amount", i));
    return problems;
}
