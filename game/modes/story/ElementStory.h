#pragma once
// One level button of the story map, reused for every map: won levels show
// their stars, the frontier level its unlit stars, locked levels are grey
// and do not react.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Story {

enum class TypeElementStory : int { Normal = 0, Leader = 1, Boss = 2 };

class ElementStory : public engine::Component {
public:
    TypeElementStory typeElement = TypeElementStory::Normal;
    std::vector<engine::Image*> listImgStar;
    std::vector<engine::Image*> listImgAnother;  // greyed while locked
    engine::Button* btnElement = nullptr;
    int m_indexElement = 0;
    bool isFirstListened = false;

    // Collects the images to grey: its own, and for a leader or boss its avatar ("Avatar").
    void Awake() override;
    void SetGrayElement();
    void SetNormalElement();
    void SetInforElement(int stars, bool isFrontier, int level);
    void ShowInforElementStory();

private:
    // Also run by the first SetInforElement, which may come before Awake.
    void Collect();
    bool collected_ = false;
};

}  // namespace Story
