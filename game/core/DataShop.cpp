/*
 * Checks one shop page's offers and returns a message for each problem instead of stopping at the
 * first, so an empty list means the page passed.
 */
#include "game/core/DataShop.h"

#include <fmt/format.h>

#include "game/core/TypeReward.h"

#include <set>

std::vector<std::string> DataShop::Validate(const std::string& name) const {
    std::vector<std::string> problems;
    std::set<int> ids;
    for (size_t i = 0; i < listPacks.size(); ++i) {
        const PackageEmpty& pack = listPacks[i];
        // The set spans the whole page, so every later offer with a used id is reported, by its
        // position.
        if (!ids.insert(pack._idPack).second)
            problems.push_back(fmt::format("{}: offer {} repeats the id {}", name, i, pack._idPack));
        if (pack.price < 0) problems.push_back(fmt::format("{}: offer {} has a negative price", name, i));
        for (const ValueReward& reward : pack.listValueRewards) {
            // One reward gives at most one message here, even when both its amounts are negative.
            if (reward.valueReward < 0 || reward.valueBonus < 0)
                problems.push_back(fmt::format("{}: offer {} pays a negative amount", name, i));
            if (reward.typeReward != TypeReward::GOLD && reward.typeReward != TypeReward::GEM)
                problems.push_back(fmt::format("{}: offer {} pays something other than coins or gems", name, i));
        }
        if (pack.listValueRewards.size() > kRewardSlots)
            problems.push_back(fmt::format("{}: offer {} has more rewards than a card shows ({})", name, i, kRewardSlots));
    }
    return problems;
}
