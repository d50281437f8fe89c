#pragma once
// One shop offer as authored, and one of its rewards (valueBonus is paid on
// top of valueReward). The shop's card kinds name their offers' stored keys.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/TypeReward.h"

enum class TYPE_PACK : int32_t {
    ADS = 2,
    FREE_COIN = 4,
    FREE_GEM = 5,
    ADS_FREE_0 = 6,
    ADS_FREE_1 = 7,
    ADS_FREE_2 = 8,
    DAILY_DEAL_0_FREE = 9,
    DAILY_DEAL_2_BUY_GEM = 11,
};

struct ValueReward {
    TypeReward typeReward = TypeReward::NONE;
    int valueReward = 0;
    int valueBonus = 0;
};
OMBRELUX_JSON_RECORD(ValueReward, typeReward, valueReward, valueBonus)

struct PackageEmpty {
    int _idPack = 0;
    std::string namePack;
    TYPE_PACK m_Type_Pack = TYPE_PACK::ADS;
    bool hasNotif = false;
    float price = 0;
    float timeNextReward = 0;
    int valueBonus = 0;
    std::vector<ValueReward> listValueRewards;
};
OMBRELUX_JSON_RECORD(PackageEmpty, _idPack, namePack, m_Type_Pack, hasNotif, price, timeNextReward, valueBonus,
                     listValueRewards)
