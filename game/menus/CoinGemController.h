#pragma once
// The coin and gem wallet. (The menus issue adds the counters and the flying
// icons.)
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CoinGemController : public engine::Component {
public:
    static inline engine::Weak<CoinGemController> THIS;
    void Awake() override { THIS = this; }

    // Credits the amount to the wallet and saves it; an amount of 0 or less does nothing.
    virtual void Effect_Coin(float amount, bool singleIcon);
    virtual void Effect_Gem(float amount, bool singleIcon);
};
