#pragma once
// One authored shop offer.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/TYPE_PACK.h"
#include "game/core/ValueReward.h"

struct PackageEmpty {
    int _idPack = 0;
    std::string namePack;  // localisation term of the card's name
    TYPE_PACK m_Type_Pack = TYPE_PACK::ADS;
    bool hasNotif = false;  // the offer can be taken now
    float price = 0;        // coins, for the gems-for-coins deal
    float timeNextReward = 0;
    int valueBonus = 0;
    std::vector<ValueReward> listValueRewards;
};
OMBRELUX_JSON_RECORD(PackageEmpty, _idPack, namePack, m_Type_Pack, hasNotif, price, timeNextReward, valueBonus,
                     listValueRewards)
