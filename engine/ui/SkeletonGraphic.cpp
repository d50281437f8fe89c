#include "engine/ui/SkeletonGraphic.h"

#include "engine/core/GameObject.h"

namespace engine {

SkeletonAnimation& SkeletonGraphic::skeleton() {
    auto* s = GetComponent<SkeletonAnimation>();
    return s ? *s : *gameObject().AddComponent<SkeletonAnimation>();
}

const SkeletonAnimation* SkeletonGraphic::skeletonOrNull() const { return GetComponent<SkeletonAnimation>(); }

bool SkeletonGraphic::IsShowing() const {
    const auto* s = skeletonOrNull();
    return s && s->isActiveAndEnabled() && s->skeletonData() && !s->currentAnimationName(0).empty();
}

SkeletonAnimation* SkeletonGraphic::FindPlayer() {
    // Looked up by type only when the object's components changed: a lookup
    // (a dynamic_cast per component) every frame cost more than the rest of a
    // fight's interface. A clone copies these fields, hence the object check.
    const GameObject& go = gameObject();
    SkeletonAnimation* s = GetComponent<SkeletonAnimation>();
    player_ = s;
    playerOf_ = &go;
    playerVersion_ = go.componentsVersion();
    return s;
}

void SkeletonGraphic::LateUpdate() {
    SkeletonAnimation* s = KeptPlayer();
    if (s && s->skeletonData() && s->skeletonData() != started_) {
        started_ = s->skeletonData();
        if (!startingAnimation.empty() && s->currentAnimationName(0).empty())
            s->SetAnimation(0, startingAnimation, startingLoop);
        s = KeptPlayer();
    }
    // Nothing to do until a player joins the object, the player goes or its
    // data is set again, and each wakes this graphic: ten of them idle in a
    // fight's interface.
    if (!s) SleepLateUpdate();
    else if ((!s->skeletonData() || s->skeletonData() == started_) && s->WakeOnDataChange(this)) SleepLateUpdate();
}

}  // namespace engine
