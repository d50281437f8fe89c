#pragma once
// Developer aid: shows the frame rate from a smoothed real frame time
// (deltaTime += (frame time - deltaTime) x 0.1). No game scene contains it;
// the window front end may show it.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class FPSDisplay : public engine::Component {
public:
    float deltaTime = 0;
    engine::Text* txtFps = nullptr;  // the one on the object when unset

    // One smoothing step with a real frame time; returns the text shown.
    std::string Sample(float frameSeconds);

    void Awake() override;
    void Update() override;
};
