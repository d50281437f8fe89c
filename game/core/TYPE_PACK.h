#pragma once
// The kind of a shop card; a value's name is also the preference key of that
// offer's state. 0, 1, 3 and 10 are kinds of cards outside the free and
// advertisement offers.
#include <cstdint>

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

// The value's name: the preference key of that offer's state ("" for others).
constexpr const char* TYPE_PACKName(TYPE_PACK type) {
    switch (type) {
        case TYPE_PACK::ADS: return "ADS";
        case TYPE_PACK::FREE_COIN: return "FREE_COIN";
        case TYPE_PACK::FREE_GEM: return "FREE_GEM";
        case TYPE_PACK::ADS_FREE_0: return "ADS_FREE_0";
        case TYPE_PACK::ADS_FREE_1: return "ADS_FREE_1";
        case TYPE_PACK::ADS_FREE_2: return "ADS_FREE_2";
        case TYPE_PACK::DAILY_DEAL_0_FREE: return "DAILY_DEAL_0_FREE";
        case TYPE_PACK::DAILY_DEAL_2_BUY_GEM: return "DAILY_DEAL_2_BUY_GEM";
    }
    return "";
}
