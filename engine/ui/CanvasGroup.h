#pragma once
// Fades and gates a whole interface subtree. Nested groups multiply their
// alpha and combine their flags, up to a group that ignores its parents.
// A group that does not block raycasts lets the pointer through to what lies
// behind; one that is not interactable keeps its controls from reacting.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups on `go` and above it make of it (1/true without groups).
    static float EffectiveAlpha(const GameObject& go);
    static bool EffectiveInteractable(const GameObject& go);
    static bool EffectiveBlocksRaycasts(const GameObject& go);

private:
    float alpha_ = 1;
};

}  // namespace engine
