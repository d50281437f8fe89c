#pragma once
// A floating reward text ("+N" coins or gems with its inline sprite): each
// time it is switched on it rises 3 units in 1 s (linear) and then switches
// itself off.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

class Effect_Sub : public engine::Component {
public:
    engine::Text* txtValue = nullptr;  // rich text with inline sprites (the one below when unset)

    // Moves to `position` and shows `value` in coin (true) or gem colours.
    void SetText(engine::Vector2 position, int value, bool checkCoin);
    static std::string TextOf(int value, bool checkCoin);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween rise_;
};
