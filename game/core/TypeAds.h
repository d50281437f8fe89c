/*
 * Gives each placement an explicit number, so adding or moving an entry leaves the others' values
 * unchanged; None is 0, the value of a zero-initialised TypeAds.
 */
#pragma once
// Rewarded-advertisement placements.
#include <cstdint>

enum class TypeAds : int32_t {
    None = 0,
    Revive = 1,
    RewardX2Spin = 2,
    FreeSpin = 3,
    RewardX3WinGame = 4,
    AdBooster = 5,
    WatchAdsUnlock = 6,
    FreeReward = 7,
    Trial = 8,
    FreeShop = 9,
    X3Daily = 10,
    X2Quest = 11,
    WatchVideoGetGolds = 12,
    WatchVideoGetGems = 13,
    AdsGiftCharacter = 14,
    WatchVideoX3Tournament = 15,
    AdsGiftGold = 16,
    AdsGiftGems = 17,
};
