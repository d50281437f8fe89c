#pragma once
// One flying reward icon: a spread phase away from its start (upwards or in
// every direction, slowing down), then a gather phase to the target while it
// shrinks; on arrival it raises the wallet's shown number by valueExtend, and
// the burst's last icon shows the exact stored balance.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/menus/wallet/RoyalCollectingController.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class RoyalCollectingAnimation : public engine::Component {
public:
    float moveUpFactor = 8;
    float _moveHorizontalFactor = 3;
    float _scaleDiminutionFactor = 2;
    float _expansionDuration = 1;
    float _animationSpeed = 2;

    engine::Image* _image = nullptr;
    bool _animationRunning = false;
    engine::Weak<RoyalCollectingController> Royal_collectinController;
    engine::Weak<engine::Transform> _itemDisplayerTransform;
    PLAY_SOUND_MODE _playSoundMode = PLAY_SOUND_MODE::None;
    EXPANSION_MODE _expansionMode = EXPANSION_MODE::Going_Up;
    int valueExtend = 0;
    bool checkCoin = true;
    int id_coin = 0;
    int quantity = 0;

    void Init(RoyalCollectingController& controller, int index, int count, int value, bool coin);
    void StartAnimation();

private:
    engine::Routine CollectAnimation();
};
