#pragma once
// A shop data asset: one page's offers.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/PackageEmpty.h"

struct DataShop {
    static constexpr size_t kRewardSlots = 2;  // reward slots of a shop card
    std::vector<PackageEmpty> listPacks;

    // Problems of the asset `name`: negative prices or amounts, repeated offer
    // ids, rewards other than coins and gems, more rewards than a card shows.
    std::vector<std::string> Validate(const std::string& name) const;
};
OMBRELUX_JSON_RECORD(DataShop, listPacks)
