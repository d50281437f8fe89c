#pragma once
// The coin and gem wallet as the services reach it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Wallet : public engine::Component {
public:
    static inline engine::Weak<Wallet> THIS;

    // Credits the amount to the wallet and saves it; an amount of 0 or less does nothing.
    virtual void Effect_Coin(float amount, bool singleIcon) = 0;
    virtual void Effect_Gem(float amount, bool singleIcon) = 0;
};
