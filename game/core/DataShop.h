#pragma once
// A shop data asset: one page's offers.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/PackageEmpty.h"

struct DataShop {
    std::vector<PackageEmpty> listPacks;

    // Problems of the asset `name`: negative prices or amounts, repeated offer ids.
    std::vector<std::string> Validate(const std::string& name) const;
};
OMBRELUX_JSON_RECORD(DataShop, listPacks)
