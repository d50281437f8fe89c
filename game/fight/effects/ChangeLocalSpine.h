#pragma once
// An interface skeleton whose artwork follows the language: on its first
// frame and at every language change it takes element `indexData` of the
// game-state object's Vietnamese or English skeleton data.
#include "engine/core/Component.h"
#include "engine/locale/Localization.h"

namespace engine {
class SkeletonAnimation;
}

class ChangeLocalSpine : public engine::Component {
public:
    int indexData = 0;
    engine::SkeletonAnimation* skeletonGraphics = nullptr;  // taken on the first frame

    // Switches to the current language's data; an index without data is skipped (logged).
    void ChangeSkeleton();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Localization::Subscription languageChanged_;
};
