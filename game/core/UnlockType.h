#pragma once
// How a fighter is obtained. None and the value 4 count as owned.
#include <cstdint>

enum class UnlockType : int32_t {
    None = 0,
    UnlockCoin = 1,
    UnlockGems = 2,
    UnlockAds = 3,
    UnlockBySpin = 5,
    UnlockByDailyReward = 6,
    CommingSoon = 7,
    Gift = 8,
};

constexpr bool IsOwnedUnlockType(UnlockType t) { return t == UnlockType::None || static_cast<int32_t>(t) == 4; }
