/*
 * Passes pointer presses on to engine::Input under buttonName; pointer-up and disable both end in
 * Release.
 */
#include "game/fight/input/VirtualButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

void VirtualButton::Start() {
    if (engine::Text* label = keyLabel.Get()) label->SetText(engine::Input::ControlName(buttonName));
}

void VirtualButton::OnPointerDown(engine::Vector2) {
    held_ = true;
    engine::Input::SetButton(buttonName, true);
}

void VirtualButton::OnPointerUp(engine::Vector2) { Release(); }

// A button hidden while pressed (the transform button) lets go.
void VirtualButton::OnDisable() { Release(); }

void VirtualButton::Release() {
    // Without this, disabling an idle button would send a release that no press here preceded.
    if (!held_) return;
    held_ = false;
    engine::Input::SetButton(buttonName, false);
}
