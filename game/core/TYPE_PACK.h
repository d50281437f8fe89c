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
