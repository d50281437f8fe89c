#pragma once
// Flags the shop clears when its free offers renew.
class GameConstant {
public:
    static inline bool freeRewardCoin = false;
    static inline bool freeRewardGem = false;
};
