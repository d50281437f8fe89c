/*
 * Turns pointer positions on the canvas into move axes: a press gives an absolute point, drags add
 * their deltas to pointer_, and MoveTo recomputes axes and knob from the sum until Centre ends the
 * hold.
 */
#include "game/fight/input/VirtualJoystick.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Vector2;

Vector2 VirtualJoystick::AxesFor(Vector2 p, Vector2 centre, float radius) {
    if (radius <= 0) return {0, 0};
    Vector2 a{(p.x - centre.x) / radius, (p.y - centre.y) / radius};
    const float length = std::sqrt(a.x * a.x + a.y * a.y);
    // Scaling both axes keeps the direction: with radius 120, an offset of (120, 160) gives (1,
    // 1.33), length 1.67, and so (0.6, 0.8).
    if (length > 1) a = {a.x / length, a.y / length};
    return a;
}

void VirtualJoystick::Start() {
    if (engine::Text* label = keyLabel.Get()) label->SetText(engine::Input::ControlName("move"));
}

void VirtualJoystick::OnPointerDown(Vector2 p) {
    held_ = true;
    MoveTo(p);
}

void VirtualJoystick::OnBeginDrag(Vector2 p) { pointer_ = p; }

void VirtualJoystick::OnDrag(Vector2 delta) {
    if (held_) MoveTo({pointer_.x + delta.x, pointer_.y + delta.y});
}

void VirtualJoystick::OnPointerUp(Vector2) { Centre(); }
void VirtualJoystick::OnEndDrag(Vector2) { Centre(); }
void VirtualJoystick::OnDisable() { Centre(); }

void VirtualJoystick::MoveTo(Vector2 p) {
    // Kept unclamped, so a pointer dragged past the rim must come back inside before the
    // deflection drops.
    pointer_ = p;
    auto* pad = GetComponent<engine::RectTransform>();
    if (!pad) return;
    axes_ = AxesFor(p, pad->CanvasCenter(), radius);
    engine::Input::SetAxes(axes_.x, axes_.y);
    if (engine::RectTransform* k = knob.Get()) k->SetAnchoredPosition({axes_.x * radius, axes_.y * radius});
}

void VirtualJoystick::Centre() {
    // Pointer-up and end-drag may both arrive for one gesture; the second does nothing.
    if (!held_) return;
    held_ = false;
    axes_ = {0, 0};
    engine::Input::SetAxes(0, 0);
    if (engine::RectTransform* k = knob.Get()) k->SetAnchoredPosition({0, 0});
}
