#pragma once
// Keeps at most one of its toggles on. Unless switching off is allowed, the
// toggle that is on stays on when pressed again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Weak<Toggle>> toggles_;
};

}  // namespace engine
