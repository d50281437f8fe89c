#pragma once
// A burst of flying reward icons of one currency: the icons leave popPosition
// one every emissionRate seconds, spread out, then gather at itemDisplayer
// (the wallet's icon); each arrival raises the shown number by its share.
// Icons are reused while they are idle and destroyed 2.2 s after they are made.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
class RoyalCollectingAnimation;

enum class PLAY_SOUND_MODE : int32_t { None = 0, Start_Beginning = 1, End_The_Collect = 2 };
enum class EXPANSION_MODE : int32_t { Going_Up = 0, Explosive = 1 };

class RoyalCollectingController : public engine::Component {
public:
    static constexpr float kIconLifetime = 2.2f;
    static inline engine::Weak<RoyalCollectingController> _instance;

    PLAY_SOUND_MODE _playSoundMode = PLAY_SOUND_MODE::Start_Beginning;
    EXPANSION_MODE _expansionMode = EXPANSION_MODE::Explosive;
    float emissionRate = 0.2f;
    engine::Transform* itemDisplayer = nullptr;
    engine::Transform* popPosition = nullptr;
    // Makes one icon (a RoyalCollectingAnimation on an object with an Image).
    std::function<engine::GameObject*()> itemPrefab;
    std::vector<engine::Weak<RoyalCollectingAnimation>> _itemList;
    engine::AudioSource* _audioSource = nullptr;

    // Moves the start, credits `value` to the wallet, then flies `quantity`
    // icons worth value / quantity (truncated) each.
    void CollectItemAtPosition(int quantity, float value, bool checkCoin, engine::Vector3 position);

    void Awake() override;

private:
    engine::Routine PopItems(int quantity, int valueExtend, bool checkCoin);
    RoyalCollectingAnimation* IconAt(int i);
};
