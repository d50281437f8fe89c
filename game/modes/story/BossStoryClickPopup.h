#pragma once
// The boss-reward popup behind the story map's reward badge: the first-win
// reward of the map's last level.
#include "game/menus/panels/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class BossStoryClickPopup : public PanelBase {
public:
    engine::GameObject* objReward = nullptr;
    engine::Image* imgRewardCharacter = nullptr;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtRewardGem = nullptr;

    void SetData(int map);
};
