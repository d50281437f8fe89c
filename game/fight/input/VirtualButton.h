#pragma once
// An on-screen fight button (the attack, guard, charge and skill buttons): it
// holds the virtual button `buttonName` of engine::Input while the pointer
// presses it, so a touch or a mouse plays like the key. A press and a release
// within one frame still count as one press. Its label shows the key that
// does the same (Input::ControlName), when the driver names one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Text;
}  // namespace engine

class VirtualButton : public engine::Component, public engine::PointerHandler {
public:
    std::string buttonName;
    engine::Weak<engine::Text> keyLabel;  // optional

    bool held() const { return held_; }

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(engine::Vector2) override;
    void OnPointerUp(engine::Vector2) override;

private:
    void Release();
    bool held_ = false;
};
