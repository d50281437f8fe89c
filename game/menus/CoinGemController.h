#pragma once
// The coin and gem wallet. (The menus issue adds the counters and the flying
// icons.)
#include "game/core/slots/Wallet.h"

class CoinGemController : public Wallet {
public:
    void Awake() override { THIS = this; }

    void Effect_Coin(float amount, bool singleIcon) override;
    void Effect_Gem(float amount, bool singleIcon) override;
};
