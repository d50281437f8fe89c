/*
 * Makes sure a graphic has a RectTransform from Awake on, adding one on demand.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { rectTransform(); }

RectTransform& Graphic::rectTransform() {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) return *rt;
    return *gameObject().AddComponent<RectTransform>();
}

// Being const, this cannot add one, so callers must handle null.
const RectTransform* Graphic::rectTransformOrNull() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace engine
