/*
 * Turns a press into OnPress only after the control's own state, checked first, and then its
 * canvas groups allow it; a refused press is not traced.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !enabled() || IsDestroying() || !gameObject().activeInHierarchy()) return false;
    return CanvasGroup::EffectiveInteractable(gameObject());
}

bool Selectable::Press() {
    if (!IsInteractable()) return false;
    ENGINE_TRACE("ui_press", {"object", gameObject().name()});
    OnPress();
    return true;
}

}  // namespace engine
