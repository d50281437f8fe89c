/*
 * Stores a group's alpha and works out the combined effect of groups on an object by walking from
 * it to the root. The three Effective queries share that walk and compute afresh on each call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

namespace {
// Visits every enabled group from `go` up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject& go, F visit) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            // Disabled groups and those being destroyed count for nothing, their
            // ignoreParentGroups included.
            if (!g || !g->enabled() || g->IsDestroying()) continue;
            visit(*g);
            // Only marks the stop, so other groups on this same object are still visited.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& go) {
    bool v = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { v = v && g.interactable; });
    return v;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& go) {
    bool v = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts; });
    return v;
}

}  // namespace engine
