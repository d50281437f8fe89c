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

void SkeletonGraphic::LateUpdate() {
    auto* s = GetComponent<SkeletonAnimation>();
    if (!s || !s->skeletonData() || s->skeletonData() == started_) return;
    started_ = s->skeletonData();
    if (!startingAnimation.empty() && s->currentAnimationName(0).empty())
        s->SetAnimation(0, startingAnimation, startingLoop);
}

}  // namespace engine
