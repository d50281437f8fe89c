#pragma once
// The level information popup of the story map: the opponent's name,
// picture and stats, the level's reward (first-win pair until the level is
// won, then the repeat pair) and stars; its Fight button starts the fight.
#include <array>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class LocalizedText;
class Text;
}  // namespace engine

class PanelStoryInforElement : public engine::Component {
public:
    engine::Text* txtCharacterName = nullptr;
    engine::Image* imgCharacter = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Text* txtGems = nullptr;
    engine::LocalizedText* txtHp = nullptr;
    engine::LocalizedText* txtMp = nullptr;
    engine::LocalizedText* txtAtk = nullptr;
    engine::LocalizedText* txtCrit = nullptr;
    std::array<engine::Image*, 3> imgStars{};
    engine::CanvasGroup* cgThis = nullptr;

    void Awake() override;
    // Nothing opens for a level without a level record.
    void OpenPanel(int level);
    void FightStory();
};
