/*
 * Finds the skeleton at creation unless one is set, and does nothing at switch-on when there is
 * none.
 */
#include "game/fight/effects/SpineEffect.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void SpineEffect::Awake() {
    if (!skeletonAnim) skeletonAnim = GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void SpineEffect::OnEnable() {
    engine::SkeletonAnimation* s = skeletonAnim.Get();
    if (!s) return;
    s->SetAnimation(0, anim, false);
    s->useUnscaledTime = true;
}
