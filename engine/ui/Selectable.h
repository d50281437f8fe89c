#pragma once
// Base of the interface controls the pointer can press (button, toggle,
// drop-down). A control reacts only while it is interactable: its own flag,
// active and enabled, and every canvas group above it interactable.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool IsInteractable() const;

    // A press of the control as the pointer would give it; false (and nothing
    // happens) while it is not interactable.
    bool Press();

    void OnPointerClick(Vector2) override { Press(); }

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    virtual void OnPress() = 0;

private:
    bool interactable_ = true;
};

}  // namespace engine
