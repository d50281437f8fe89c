#pragma once
// One reward slot of a shop card.
#include "game/core/TypeReward.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct RewardPackUI {
    TypeReward typeReward = TypeReward::NONE;
    engine::Text* txtValueReward = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::GameObject* objSlot = nullptr;
};
