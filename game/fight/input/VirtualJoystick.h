#pragma once
// The on-screen joystick: a press on its pad and the drag that follows set
// the move axes of engine::Input from the pointer's offset to the pad's
// centre (full deflection at `radius` canvas pixels, clamped to the unit
// circle); letting go centres them. The knob, when set, follows the pointer
// within the pad. Its label shows the keys that move as well.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class VirtualJoystick : public engine::Component, public engine::PointerHandler {
public:
    float radius = 120;
    engine::Weak<engine::RectTransform> knob;  // optional
    engine::Weak<engine::Text> keyLabel;       // optional

    float horizontal() const { return axes_.x; }
    float vertical() const { return axes_.y; }

    // The axes for a pointer at `p` on a pad centred at `centre`.
    static engine::Vector2 AxesFor(engine::Vector2 p, engine::Vector2 centre, float radius);

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(engine::Vector2 p) override;
    void OnPointerUp(engine::Vector2) override;
    bool WantsDrag() const override { return true; }
    void OnBeginDrag(engine::Vector2 p) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnEndDrag(engine::Vector2) override;

private:
    void MoveTo(engine::Vector2 p);
    void Centre();
    engine::Vector2 pointer_{0, 0};
    engine::Vector2 axes_{0, 0};
    bool held_ = false;
};
