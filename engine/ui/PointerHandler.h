#pragma once
// What an interface component can hear of the pointer. Positions are in
// canvas pixels. A component that wants drags (scroll views) answers
// WantsDrag; a press that moves further than the drag threshold becomes a
// drag of the nearest such component and is no longer a click.
#include "engine/core/Math.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(Vector2) {}
    virtual void OnPointerUp(Vector2) {}
    virtual void OnPointerClick(Vector2) {}
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(Vector2) {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnEndDrag(Vector2) {}
};

}  // namespace engine
