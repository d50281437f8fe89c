/*
 * Checks the tournament rewards and returns one message per difficulty with negative gold or gems;
 * zero passes, and an empty list gives no messages.
 */
#include "game/core/TouramentReward.h"

#include <fmt/format.h>

std::vector<std::string> TouramentReward::Validate() const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < listModeTouramentReward.size(); ++i)
        if (listModeTouramentReward[i].goldReward < 0 || listModeTouramentReward[i].gemsReward < 0)
            problems.push_back(fmt::format("TouramentReward: difficulty {} pays a negative amount", i));
    return problems;
}
