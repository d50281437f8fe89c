/*
 * Carries one icon through a single flight. Init has to come first, as it copies the controller's
 * modes and target and the icon's share and place in the burst; StartAnimation then marks the icon
 * busy and runs the routine with both phases. On arrival the icon reports to the wallet, hides its
 * image and clears the busy flag, which lets the controller hand it out again.
 */
#include "game/menus/wallet/RoyalCollectingAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/wallet/CoinGemController.h"

void RoyalCollectingAnimation::Init(RoyalCollectingController& controller, int index, int count, int value,
                                    bool coin) {
    Royal_collectinController = &controller;
    _itemDisplayerTransform = controller.itemDisplayer;
    if (controller.popPosition) transform().SetParent(controller.popPosition, false);
    // A reused icon ended its last flight at the target and shrunk, so position and scale are
    // reset to begin again at the pop point.
    transform().SetLocalPosition({});
    transform().SetLocalScale({1, 1, 1});
    _playSoundMode = controller._playSoundMode;
    _expansionMode = controller._expansionMode;
    valueExtend = value;
    checkCoin = coin;
    id_coin = index;
    quantity = count;
}

void RoyalCollectingAnimation::StartAnimation() {
    // Raised before the routine starts, so that the controller does not pick this icon for another
    // slot while it flies.
    _animationRunning = true;
    if (_image) _image->SetEnabled(true);
    StartCoroutine(CollectAnimation());
}

engine::Routine RoyalCollectingAnimation::CollectAnimation() {
    auto gemSound = [] {
        if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("gemFly");
    };
    float t = 0, speed = 1;
    if (_playSoundMode == PLAY_SOUND_MODE::Start_Beginning && !checkCoin) gemSound();
    const bool goingUp = _expansionMode == EXPANSION_MODE::Going_Up;
    const float r1 = engine::Random::value(), r2 = engine::Random::value();
    // With the default factors 3 and 8, x lies between -1.5 and 1.5; y lies between -4 and 4 in a
    // burst, but is the full 8 when going up.
    const engine::Vector3 direction{(r1 - 0.5f) * _moveHorizontalFactor,
                                    goingUp ? moveUpFactor : (r2 - 0.5f) * moveUpFactor, 0};
    auto& tr = transform();
    while (t < _expansionDuration) {
        t += engine::Time::deltaTime() * _animationSpeed;
        // Going up, only the climb slows down and the sideways drift stays constant; in a burst
        // both fade together.
        const float dx = goingUp ? direction.x : direction.x * speed;
        tr.SetPosition(tr.position() + engine::Vector3{dx, direction.y * speed, direction.z});
        // Exponential slowdown: halfway through the phase the factor is exp(-2), about 0.14, and
        // at the end exp(-4), about 0.02.
        speed = std::exp(-4 * t / _expansionDuration);
        co_await engine::WaitFixed();
    }
    t = 0;
    const engine::Vector3 from = tr.position();
    const engine::Vector3 startScale = tr.localScale();
    // The default factor 2 lets the icon arrive at half its starting size.
    const engine::Vector3 endScale = startScale * (1 / _scaleDiminutionFactor);
    while (t < 1) {
        t += engine::Time::deltaTime() * _animationSpeed;
        const float k = std::min(t, 1.0f);
        // The target is read again at each step, so the icon follows a display that moves; if the
        // target is gone, the icon shrinks where it is.
        const engine::Vector3 to = _itemDisplayerTransform ? _itemDisplayerTransform->position() : from;
        tr.SetPosition(from + (to - from) * k);
        tr.SetLocalScale(startScale + (endScale - startScale) * k);
        co_await engine::WaitFixed();
    }
    // In this mode the icon is not kept for reuse: it is destroyed on arrival.
    if (_playSoundMode == PLAY_SOUND_MODE::End_The_Collect) {
        if (!checkCoin) gemSound();
        engine::Destroy(&gameObject());
    }
    if (auto* wallet = CoinGemController::THIS.Get()) {
        wallet->Change_Money(valueExtend, checkCoin);
        // The last arrival shows the stored balance, whatever the truncated shares added up to.
        if (id_coin == quantity - 1) wallet->Show_Coin_Gem(checkCoin);
    }
    if (_image) _image->SetEnabled(false);
    _animationRunning = false;
    co_await engine::NextFrame();
}
