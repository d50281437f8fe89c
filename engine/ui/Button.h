#pragma once
// A pressable control; its click listeners run in the order they were added.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Cloneable<Button, Selectable> {
public:
    UIEvent<> onClick;

protected:
    void OnPress() override { onClick.Invoke(); }
};

}  // namespace engine
