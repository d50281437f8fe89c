/*
 * Keeps a toggle's value, its mark graphic and its group in step. A change of value goes through
 * Set, which returns early when nothing changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.Get() == g) return;
    if (auto* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        // Joining while on turns the others off, without telling their listeners.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowMark();
}

void Toggle::ShowMark() {
    if (auto* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowMark();
    if (on) {
        // The others go off first: their listeners run before this toggle's own and already see it
        // on.
        if (auto* g = group_.Get()) g->NotifyToggleOn(this, notify);
    }
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPress() {
    if (isOn_) {
        ToggleGroup* g = group_.Get();
        if (g && !g->allowSwitchOff) return;
        SetIsOn(false);
    } else {
        SetIsOn(true);
    }
}

void Toggle::OnDestroy() {
    if (auto* g = group_.Get()) g->UnregisterToggle(this);
}

}  // namespace engine
