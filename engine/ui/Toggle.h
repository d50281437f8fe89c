#pragma once
// An on/off control, optionally one of a group. Its mark graphic is enabled
// exactly while it is on. Value listeners hear each change.
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable> {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    void OnDestroy() override;

protected:
    void OnPress() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark();
    bool isOn_ = false;
    Weak<ToggleGroup> group_;
    Weak<Graphic> graphic_;
};

}  // namespace engine
