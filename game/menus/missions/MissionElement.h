#pragma once
// One row of the quest or achievement list: its description with the
// target, the progress bar and text, the two reward slots, and a button
// that claims a complete mission or, for an unfinished quest with a
// destination, goes there.
#include <array>

#include "engine/ui/ScrollListCell.h"
#include "game/core/Mission.h"
#include "game/menus/missions/SpriteButton.h"
#include "game/menus/missions/SpriteReward.h"

namespace engine {
class GameObject;
class Image;
class LocalizedText;
class Text;
}  // namespace engine

class MissionElement : public engine::ScrollListCell {
public:
    Mission _data;
    engine::LocalizedText* lcContent = nullptr;
    engine::Text* txtProgress = nullptr;
    engine::LocalizedText* txtButton = nullptr;
    engine::Image* imgProgress = nullptr;
    std::array<engine::Text*, 2> listTxtReward{};
    std::array<engine::Image*, 2> listImgIcon{};
    engine::GameObject* rewardHolder1 = nullptr;  // slot 1's holder
    engine::Image* imgButton = nullptr;
    bool missionAll = false;

    void SetData(const Mission& data, const SpriteButton& buttons, const SpriteReward& rewards, bool isMissionAll);
    void Button_Claim_Go();
    // Opens the screen where quest `id` is advanced.
    static void GoMission(int id);

private:
    static void PlayClick();
};
