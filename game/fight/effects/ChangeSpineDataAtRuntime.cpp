/*
 * Swaps skeleton data on request, clearing the tracks first because their animations belong to the
 * old data.
 */
#include "game/fight/effects/ChangeSpineDataAtRuntime.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void ChangeSpineDataAtRuntime::Start() { skeletonAnim = GetComponent<engine::SkeletonAnimation>(); }

void ChangeSpineDataAtRuntime::ChangeData() {
    if (!skeletonAnim) return;
    skeletonAnim->ClearTracks();
    skeletonAnim->SetSkeletonData(skeletonData);
}
