/*
 * Tracks toggles by weak reference and, when one goes on, turns the others off through
 * Toggle::Set, which calls back into the group only for a toggle going on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (auto& w : toggles_)
        if (w.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Entries whose toggle is gone are dropped along the way.
    std::erase_if(toggles_, [t](const Weak<Toggle>& w) { return !w || w.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Walks a copy, since listeners run by Set may add or remove toggles.
    for (Toggle* other : toggles())
        if (other != t && other->isOn()) other->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& w : toggles_)
        if (Toggle* t = w.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : toggles()) t->Set(false, sendCallback);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& w : toggles_)
        if (Toggle* t = w.Get()) out.push_back(t);
    return out;
}

}  // namespace engine
