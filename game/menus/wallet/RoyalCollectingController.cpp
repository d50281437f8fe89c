/*
 * Turns a reward into a credit and a row of flying icons. CollectItemAtPosition moves the start
 * point and saves the whole amount before any icon exists, so the balance does not depend on the
 * flights. PopItems then asks IconAt for one icon per slot, sets it up and launches it, and the
 * icons only update the shown number.
 */
#include "game/menus/wallet/RoyalCollectingController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/wallet/CoinGemController.h"
#include "game/menus/wallet/RoyalCollectingAnimation.h"

void RoyalCollectingController::Awake() {
    _instance = this;
    _audioSource = GetComponent<engine::AudioSource>();
}

void RoyalCollectingController::CollectItemAtPosition(int quantity, float value, bool checkCoin,
                                                      engine::Vector3 position) {
    if (popPosition) popPosition->SetPosition(position);
    if (auto* wallet = CoinGemController::THIS.Get()) {
        if (checkCoin) wallet->Save_Gold(value);
        else wallet->Save_Gem(value);
    }
    // Comes after the credit, so a burst without icons still pays out; it also keeps the division
    // below from dividing by zero.
    if (quantity <= 0) return;
    // Example: 100 coins over 15 icons give 6 each, which adds up to 90; the last arrival then
    // shows the stored balance.
    StartCoroutine(PopItems(quantity, static_cast<int>(value / static_cast<float>(quantity)), checkCoin));
}

// Reuses slot i only if its icon still exists, is not being destroyed and is idle. Otherwise a new
// icon is made and appended to the list; the result is null when there is no prefab or its object
// lacks the animation component.
RoyalCollectingAnimation* RoyalCollectingController::IconAt(int i) {
    if (i < static_cast<int>(_itemList.size())) {
        auto* icon = _itemList[i].Get();
        if (icon && !icon->gameObject().IsDestroying() && !icon->_animationRunning) return icon;
    }
    if (!itemPrefab) return nullptr;
    engine::GameObject* go = itemPrefab();
    auto* icon = go ? go->GetComponent<RoyalCollectingAnimation>() : nullptr;
    if (!icon) return nullptr;
    _itemList.emplace_back(icon);
    engine::Destroy(go, kIconLifetime);
    return icon;
}

engine::Routine RoyalCollectingController::PopItems(int quantity, int valueExtend, bool checkCoin) {
    if (checkCoin)
        if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("coinFly");
    for (int i = 0; i < quantity; ++i) {
        if (auto* icon = IconAt(i)) {
            icon->Init(*this, i, quantity, valueExtend, checkCoin);
            icon->StartAnimation();
        } else if (i == quantity - 1) {
            // No icon to carry the last arrival: show the stored balance now.
            if (auto* wallet = CoinGemController::THIS.Get()) wallet->Show_Coin_Gem(checkCoin);
        }
        // At the default 0.2 s, the last of 15 icons leaves about 2.8 s after the first.
        co_await engine::WaitSeconds(emissionRate);
    }
}
