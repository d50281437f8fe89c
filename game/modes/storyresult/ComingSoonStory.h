#pragma once
// The end-of-campaign popup shown by Next after the last playable level.
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

class ComingSoonStory : public engine::Component {
public:
    engine::CanvasGroup* cgThis = nullptr;

    void Awake() override;
    void ShowComingSoon();
    void ClosePopup();
    bool IsShown() const;
};
